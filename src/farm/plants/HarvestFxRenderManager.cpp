/*
 * Sets up one particle system anew for each harvest, with size, picture and count taken from the
 * plant's table row and the caller, then restarts it together with the panel animation. The
 * particle system is required for a burst, while the animator is optional. Shaking and clearing
 * work on their own, without a plant.
 */
#include "farm/plants/HarvestFxRenderManager.h"

#include <algorithm>

#include <memory>

#include "engine/core/Random.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"
#include "engine/render/SpriteAsset.h"
#include "engine/vector/VectorSprite.h"
#include "farm/plants/PlantLut.h"

namespace MyGame::Farm {

void HarvestFxRenderManager::Describe(engine::Type<HarvestFxRenderManager>& type) {
    type.Field("_particleSystem", &HarvestFxRenderManager::_particleSystem)
        .Field("_animator", &HarvestFxRenderManager::_animator);
}

void HarvestFxRenderManager::PlayHarvestFx(const std::string& plantName, int count) {
    const PlantConfig* config = PlantLut::Instance().GetConfig(plantName);
    engine::ParticleSystem* particles = _particleSystem.Get();
    if (!config || !particles) return;
    // The icon's aspect keeps a tall plant from bursting wider than a round one.
    float ratio = 1.0f;
    if (const engine::VectorSprite* icon = config->PlantIcon.Get()) {
        const engine::Vector2 size = icon->Size();
        // An icon with a zero side keeps the ratio at 1, which avoids dividing by zero here and in
        // the size below.
        if (size.x > 0.0f && size.y > 0.0f) ratio = size.y / size.x;
    }
    const engine::Vector2 range = config->HarvestFxScaleSizeRange;
    // A 10 by 20 icon has ratio 2, so a range of 2 to 4 becomes 1 to 2; a wide icon is enlarged
    // instead.
    particles->SetStartSize(engine::Random::Range(range.x / ratio, range.y / ratio));
    particles->SetSprite(
        config->PlantIcon ? std::make_shared<engine::SpriteAsset>(config->PlantIcon.Shared(), IconDensity) : nullptr);
    // The limit follows the burst count, so that a limit left from a smaller harvest cannot cut
    // this one short. A negative count becomes 0.
    particles->SetMaxParticles(std::max(count, 0));
    particles->SetBurstCount(std::max(count, 0));
    // A burst still flying from the last harvest gives way, so that this one shows its own count.
    particles->Stop(true, true);
    particles->Play();
    if (engine::Animator* animator = _animator.Get()) animator->Play(PlayState, 0, 0.0f);
}

void HarvestFxRenderManager::DoShake() {
    if (engine::Animator* animator = _animator.Get()) animator->Play(ShakeState, 0, 0.0f);
}

void HarvestFxRenderManager::ClearCurrentFx() {
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Clear();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::HarvestFxRenderManager)
