#pragma once

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/math/Vector.h"
#include "framework/kernel/SingleBehaviour.h"

namespace QV::Brel::Core::Utility {

/// The shared particle effects, and how any effect is spawned on a sorting layer and order of its own.
class BrelGeneralParticles
    : public JX::FromBrel::Utils::SingleBehaviour<
          BrelGeneralParticles, JX::FromBrel::Utils::DefaultSingleBehaviourSettings<BrelGeneralParticles>> {
public:
    static void Describe(engine::Type<BrelGeneralParticles>& type);

    static constexpr std::string_view ClassName = "BrelGeneralParticles";

    const engine::Asset<engine::Template>& CloudParticle() const { return _cloudParticle; }
    const engine::Asset<engine::Template>& CloudParticleL() const { return _cloudParticleL; }

    // The layer is a position in the project's sorting layers; with destroyAfter 0 or less the effect stays.
    static engine::Entity& SpawnFX(const engine::Template& source, engine::Vector3 position, int sortingLayerValue,
                                   int sortingOrder, float destroyAfter);
    static engine::Entity& SpawnFX(const engine::Template& source, engine::Vector3 position, engine::Vector3 scale,
                                   int sortingLayerValue, int sortingOrder, float destroyAfter);

private:
    engine::Asset<engine::Template> _cloudParticle;
    engine::Asset<engine::Template> _cloudParticleL;
};

} // namespace QV::Brel::Core::Utility
