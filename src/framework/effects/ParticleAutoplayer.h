#pragma once

#include "engine/render/ParticleSystem.h"

namespace JX::FromBrel {

/// Plays its particle system, with the systems below it, whenever it is enabled.
class ParticleAutoplayer : public engine::Component {
public:
    static void Describe(engine::Type<ParticleAutoplayer>& type);

private:
    void OnMade() override;
    void OnEnable() override;

    engine::Ref<engine::ParticleSystem> _particleSystem;
};

} // namespace JX::FromBrel
