/*
 * Holds the particle systems and trail renderers of an effect; the lists have no setter and are
 * exposed as described fields.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace JX::FromBrel::Core {

/// The parts of an effect template that its controller plays.
class EffectData : public engine::Component {
public:
    static void Describe(engine::Type<EffectData>& type);

    // Refers to the member itself, so the result must not outlive this component.
    const std::vector<engine::Ref<engine::ParticleSystem>>& FxData() const { return _fxs; }
    const std::vector<engine::Ref<engine::TrailRenderer>>& TrailRenders() const { return _trailRenders; }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _fxs;
    std::vector<engine::Ref<engine::TrailRenderer>> _trailRenders;
};

} // namespace JX::FromBrel::Core
