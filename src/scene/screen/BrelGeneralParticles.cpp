/*
 * Spawns a particle effect from a template, puts it on a requested sorting layer and order, and
 * optionally schedules its removal. The work is static and applies to any template; the shared
 * instance serves only as host for the removal delay.
 */
#include "scene/screen/BrelGeneralParticles.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "framework/helpers/RoutineExtensions.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core::Utility {

void BrelGeneralParticles::Describe(engine::Type<BrelGeneralParticles>& type) {
    type.Base<engine::Component>()
        .Field("_cloudParticle", &BrelGeneralParticles::_cloudParticle)
        .Field("_cloudParticleL", &BrelGeneralParticles::_cloudParticleL);
}

engine::Entity& BrelGeneralParticles::SpawnFX(const engine::Template& source, engine::Vector3 position,
                                              int sortingLayerValue, int sortingOrder, float destroyAfter) {
    return SpawnFX(source, position, engine::Vector3::One(), sortingLayerValue, sortingOrder, destroyAfter);
}

engine::Entity& BrelGeneralParticles::SpawnFX(const engine::Template& source, engine::Vector3 position,
                                              engine::Vector3 scale, int sortingLayerValue, int sortingOrder,
                                              float destroyAfter) {
    engine::Entity& effect = engine::Instantiate(source, nullptr, position);
    // Rotation and scale are set outright, so the template's own root values do not carry over.
    effect.GetTransform().SetRotation(engine::Quaternion::Identity());
    effect.GetTransform().SetLocalScale(scale);
    engine::Ref<engine::SortingGroup> group = effect.GetComponent<engine::SortingGroup>();
    // The sorting group makes the whole effect sort as one unit, so a template without one gets it
    // here.
    if (!group) group = &effect.AddComponent<engine::SortingGroup>();
    // With an unknown value the group keeps the layer it had, and the effect still gets its order
    // and plays.
    if (auto layer = SortingAlgo::SortingLayerIDOfValue(sortingLayerValue))
        group->SetLayer(SortingAlgo::LayerOfID(*layer));
    else
        GameLogger::LogError(ClassName, "No sorting layer has the value " + std::to_string(sortingLayerValue), &effect);
    group->SetOrder(sortingOrder);
    if (auto particles = effect.GetComponent<engine::ParticleSystem>()) particles->Play();
    if (destroyAfter > 0.0f) {
        // Held as a reference that empties when the entity goes, so an effect destroyed before the
        // delay ends is not destroyed twice. Without a shared instance no removal is scheduled and
        // the effect stays.
        engine::Ref<engine::Entity> doomed = &effect;
        // The effect's own routines would stop if it were switched off before its time.
        if (auto host = Instance())
            JX::FromBrel::Utils::RoutineExtensions::ExecuteDelay(*host, destroyAfter, [doomed] {
                if (engine::Entity* entity = doomed.Get()) engine::Runtime::Destroy(*entity);
            });
    }
    return effect;
}

} // namespace QV::Brel::Core::Utility

ENGINE_REGISTER(QV::Brel::Core::Utility::BrelGeneralParticles)
