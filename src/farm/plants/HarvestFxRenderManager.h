#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace MyGame::Farm {

class HarvestFxRenderManager;

/// The burst renderer is made from its template for each scene.
struct HarvestFxRenderManagerSettings : JX::FromBrel::Utils::ISingleBehaviourSettings {
    bool CreateNewOrLoadFromResource() const override { return true; }
    bool DontDestroyOnLoad() const override { return false; }
    std::string Path() const override { return "HarvestFxRenderManager"; }
};

/// Bursts the harvested plant's icon out of the harvest panel.
class HarvestFxRenderManager
    : public JX::FromBrel::Utils::SingleBehaviour<HarvestFxRenderManager, HarvestFxRenderManagerSettings> {
public:
    static void Describe(engine::Type<HarvestFxRenderManager>& type);

    static constexpr const char* PlayState = "HarvestFxRenderer@Play";
    static constexpr const char* ShakeState = "HarvestFxRenderer@Shake";
    // Pixels per icon unit of the burst's pictures.
    static constexpr float IconDensity = 1.0f;

    // `count` icons of the plant; nothing for a plant the table lacks.
    void PlayHarvestFx(const std::string& plantName, int count);
    void DoShake();
    void ClearCurrentFx();

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Animator> _animator;
};

} // namespace MyGame::Farm
