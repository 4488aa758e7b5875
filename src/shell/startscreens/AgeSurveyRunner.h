/*
 * Declares the start step that asks for the player's age and agreement. The page's parts are
 * references that Describe exposes by name, while the age and the sound's cool-down are internal
 * state that it leaves out.
 */
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/helpers/CoolDown.h"
#include "framework/sound/SoundInfo.h"
#include "shell/startup/RunnerBase.h"
#include "shell/text/UIClickableRichText_Text.h"

namespace JX::Shell {

/// Asks once for the player's age, with the terms and privacy policy to agree to; runs again after a reset.
class AgeSurveyRunner : public RunnerBase {
public:
    static void Describe(engine::Type<AgeSurveyRunner>& type);

    // Spelled like the ids in ConsentLinks, which compares links with its own constants; changing
    // the text here does not change which page opens.
    static constexpr const char* Terms = "Terms";
    static constexpr const char* Privacy = "Privacy";
    // The presence of this key marks the survey as answered. With another name, stored answers
    // would no longer be found and players would be asked again.
    static constexpr const char* AgeSurveyKey = "AgeSurveyKey";
    // Animator state played on the toggle when the player confirms without agreeing.
    static constexpr const char* Shake = "shake";

    // The stored age, or -1 before the survey was answered.
    static int TryGetAge();

    bool ShouldRun(const RunnerConfig&) override;
    // A reload does not pass this step over, so the survey can return once the key has been
    // cleared; otherwise ShouldRun leaves it out.
    bool SkipForReload() const override { return false; }

    void OnSliderChanged(float value);
    void OnConfirm();
    // The age last taken from the slider, which may not be stored yet; TryGetAge gives the stored
    // one.
    int Age() const { return _age; }

protected:
    void OnRun() override;
    void OnCompleteRunner() override;

private:
    void OnMade() override;
    void OnLinkClicked(const std::string& linkId);

    std::string _termsLinkUrl = "legal/terms";
    std::string _privacyPolicyUrl = "legal/privacy";
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _ageNum;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Toggle> _agreeToggle;
    engine::Ref<engine::Animator> _toggleAnim;
    engine::Ref<UIClickableRichText_Text> _clickableTMPText;
    engine::Ref<engine::LayoutGroup> _horizontalLayoutGroup;
    engine::Asset<FromBrel::Sound::SoundInfo> _slideSound;
    engine::Asset<FromBrel::Sound::SoundInfo> _confirmSound;
    Common::CoolDown _sliderCoundCd{0.07f};
    // Stays 0 until the slider reports its first change.
    int _age = 0;
};

} // namespace JX::Shell
