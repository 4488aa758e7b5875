/*
 * Shows a page with an age slider and an agreement toggle, and stores the age once the player
 * confirms. Whether the step runs depends on AgeSurveyKey being in the preferences, so writing
 * that key is what keeps the page from returning. OnRun shows the page, slider changes keep _age
 * current, and OnConfirm stores it and completes the step, after which OnCompleteRunner hides the
 * page.
 */
#include "shell/startscreens/AgeSurveyRunner.h"

#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/RoutineExtensions.h"
#include "framework/sound/SoundPlayer.h"
#include "shell/base/StoredPrefs.h"
#include "shell/startscreens/ConsentLinks.h"
#include "shell/startscreens/StartPageCanvas.h"
#include "shell/startup/StarterRunnerAnalytics.h"

namespace JX::Shell {

void AgeSurveyRunner::Describe(engine::Type<AgeSurveyRunner>& type) {
    type.Base<RunnerBase>()
        .Field("_termsLinkUrl", &AgeSurveyRunner::_termsLinkUrl)
        .Field("_privacyPolicyUrl", &AgeSurveyRunner::_privacyPolicyUrl)
        .Field("_slider", &AgeSurveyRunner::_slider)
        .Field("_ageNum", &AgeSurveyRunner::_ageNum)
        .Field("_confirmButton", &AgeSurveyRunner::_confirmButton)
        .Field("_canvas", &AgeSurveyRunner::_canvas)
        .Field("_agreeToggle", &AgeSurveyRunner::_agreeToggle)
        .Field("_toggleAnim", &AgeSurveyRunner::_toggleAnim)
        .Field("_clickableTMPText", &AgeSurveyRunner::_clickableTMPText)
        .Field("_horizontalLayoutGroup", &AgeSurveyRunner::_horizontalLayoutGroup)
        .Field("_slideSound", &AgeSurveyRunner::_slideSound)
        .Field("_confirmSound", &AgeSurveyRunner::_confirmSound);
}

int AgeSurveyRunner::TryGetAge() {
    const engine::Preferences& prefs = StoredPrefs::Store();
    // A stored 0 is an answer and differs from the -1 given for a missing key.
    return prefs.HasKey(AgeSurveyKey) ? prefs.GetInt(AgeSurveyKey, -1) : -1;
}

bool AgeSurveyRunner::ShouldRun(const RunnerConfig&) {
    return !StoredPrefs::Store().HasKey(AgeSurveyKey);
}

void AgeSurveyRunner::OnMade() {
    // A part that the scene leaves unset is skipped, and the others are still hooked up.
    if (_confirmButton) _confirmButton->OnClick.Add(this, &AgeSurveyRunner::OnConfirm);
    if (_slider) _slider->OnValueChanged.Add(this, &AgeSurveyRunner::OnSliderChanged);
    if (_clickableTMPText) _clickableTMPText->OnClicked.Add(this, &AgeSurveyRunner::OnLinkClicked);
}

void AgeSurveyRunner::OnRun() {
    ToggleStartPage(_canvas, true);
    // The row's texts have their sizes only once the page has been laid out.
    FromBrel::Utils::RoutineExtensions::ExecuteNextFrame(*this, [self = engine::Ref<AgeSurveyRunner>(this)] {
        // A frame has passed, so the runner may be gone by now and is asked for again through the
        // Ref.
        AgeSurveyRunner* runner = self.Get();
        if (!runner || !runner->_horizontalLayoutGroup) return;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&runner->_horizontalLayoutGroup->GetTransform()))
            engine::LayoutRebuilder::ForceRebuild(*rect);
    });
}

// Keeps the whole-number age and its label in step with the slider. In the default rounding mode
// 12.5 becomes 12 and 13.5 becomes 14.
void AgeSurveyRunner::OnSliderChanged(float value) {
    // The cool-down holds back the sound alone; the age and the label follow each change.
    if (_sliderCoundCd.Tick() && _slideSound) FromBrel::Sound::SoundPlayer::Play(_slideSound.Shared());
    // Halves go to the even number.
    _age = static_cast<int>(std::nearbyint(value));
    if (_ageNum) _ageNum->SetText(std::to_string(_age));
}

void AgeSurveyRunner::OnConfirm() {
    // The button is hooked up from OnMade on, so a click can come while this step is not the
    // running one.
    if (!IsRunning()) return;
    // A missing toggle counts as not agreed: nothing is stored and the step stays open.
    if (!_agreeToggle || !_agreeToggle->IsOn()) {
        if (_toggleAnim) _toggleAnim->CrossFade(Shake, 0.0f);
        return;
    }
    if (_confirmSound) FromBrel::Sound::SoundPlayer::Play(_confirmSound.Shared());
    // The age is stored and copied for analytics before the step completes, so the steps after it
    // can read both. If the slider never reported a change, the value stored is the initial 0.
    StoredPrefs::Store().SetInt(AgeSurveyKey, _age);
    StoredPrefs::Save();
    StarterRunnerAnalytics::UserAge = _age;
    CompleteRunner();
}

void AgeSurveyRunner::OnLinkClicked(const std::string& linkId) {
    // Both addresses are handed over; ConsentLinks picks one by the link id and ignores an id it
    // does not know.
    ConsentLinks::Open(linkId, _termsLinkUrl, _privacyPolicyUrl);
}

void AgeSurveyRunner::OnCompleteRunner() {
    ToggleStartPage(_canvas, false);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::AgeSurveyRunner)
