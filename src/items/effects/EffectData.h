#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace QV::Brel::Core {

/// The particle systems of an effect template.
struct FX {
    static void Describe(engine::Type<FX>& type);
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
};

/// The trail renderers of an effect template.
struct TrailRender {
    static void Describe(engine::Type<TrailRender>& type);
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenders;
};

/// Sits on the root of an effect template and lists what an effect controller plays, stops and sorts.
class EffectData : public engine::Component {
public:
    static void Describe(engine::Type<EffectData>& type);

    const FX& FxData() const { return fx; }
    const TrailRender& TrailRenderData() const { return trailRender; }
    const std::vector<engine::Ref<engine::Renderer>>& OtherRenderers() const { return otherRenderers; }

private:
    FX fx;
    TrailRender trailRender;
    // Shown while the effect plays, hidden when it stops.
    std::vector<engine::Ref<engine::Renderer>> otherRenderers;
};

} // namespace QV::Brel::Core
