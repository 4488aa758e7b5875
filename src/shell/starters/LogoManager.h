#pragma once

#include "engine/animation/Animator.h"
#include "framework/kernel/SingleBehaviour.h"

namespace JX::Shell {

/// The logo is placed in the starter scene and kept from there on; it is never made anew.
class LogoManagerSetting : public FromBrel::Utils::ISingleBehaviourSettings {
public:
    std::string Path() const override { return ""; }
    bool DontDestroyOnLoad() const override { return true; }
    bool CreateNewOrLoadFromResource() const override { return false; }
};

/// The game's logo, which the first playable scene's camera plays as it slides down into the scene.
class LogoManager : public FromBrel::Utils::SingleBehaviour<LogoManager, LogoManagerSetting> {
public:
    static void Describe(engine::Type<LogoManager>& type);

    static constexpr const char* StartAnimation = "StartScene_Logo@Start";

    // Set by the start-up; the first playable scene's camera reads and clears it.
    static inline bool ShouldPlayCamMovingDownAnim = false;

    void PlayStartAnim();

private:
    void OnMade() override;

    engine::Ref<engine::Animator> _animator;
};

} // namespace JX::Shell
