/*
 * Runs the consent page as one start-up step. The controls are hooked up once in OnMade, while
 * OnRun shows the canvas and takes the back button for as long as the step runs. Agreement is
 * stored before the step completes, so ShouldRun turns the page down on later starts. A refusal
 * stores nothing, and the first one only changes the text.
 */
#include "shell/startscreens/PrivacyPolicyPopOut.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Type.h"
#include "shell/base/StoredPrefs.h"
#include "shell/pages/BackButtonManager.h"
#include "shell/startscreens/ConsentLinks.h"
#include "shell/startscreens/StartPageCanvas.h"
#include "shell/startup/RunnerConfig.h"

namespace JX::Shell {

void PrivacyPolicyPopOut::Describe(engine::Type<PrivacyPolicyPopOut>& type) {
    type.Base<RunnerBase>()
        .Field("_termsLinkUrl", &PrivacyPolicyPopOut::_termsLinkUrl)
        .Field("_privacyPolicyUrl", &PrivacyPolicyPopOut::_privacyPolicyUrl)
        .Field("_clickableTMPText", &PrivacyPolicyPopOut::_clickableTMPText)
        .Field("_clickableText", &PrivacyPolicyPopOut::_clickableText)
        .Field("_disagreeButton", &PrivacyPolicyPopOut::_disagreeButton)
        .Field("_confirmButton", &PrivacyPolicyPopOut::_confirmButton)
        .Field("_localizeString", &PrivacyPolicyPopOut::_localizeString)
        .Field("_canvas", &PrivacyPolicyPopOut::_canvas);
}

bool PrivacyPolicyPopOut::ShouldRun(const RunnerConfig& runnerConfig) {
    // The key's presence decides, not its value: a player who quits without agreeing is asked
    // again on the next start.
    return runnerConfig.EnablePrivacyDialog() && !StoredPrefs::Store().HasKey(PrivacyConfirmKey);
}

void PrivacyPolicyPopOut::OnMade() {
    if (_clickableTMPText) _clickableTMPText->OnClicked.Add(this, &PrivacyPolicyPopOut::OnLinkClicked);
    if (_clickableText) _clickableText->OnLinkClicked.Add(this, &PrivacyPolicyPopOut::OnLinkClicked);
    if (_confirmButton) _confirmButton->OnClick.Add(this, &PrivacyPolicyPopOut::OnConfirm);
    if (_disagreeButton) _disagreeButton->OnClick.Add(this, &PrivacyPolicyPopOut::OnDisagree);
}

void PrivacyPolicyPopOut::OnRun() {
    ToggleStartPage(_canvas, true);
    BackButtonManager::Instance()->Register(*this);
}

void PrivacyPolicyPopOut::OnConfirm() {
    // The handlers stay attached after the step ends, so a late click must stop here before it
    // writes the preference.
    if (!IsRunning()) return;
    StoredPrefs::Store().SetString(PrivacyConfirmKey, "Done");
    StoredPrefs::Save();
    CompleteRunner();
}

void PrivacyPolicyPopOut::OnDisagree() {
    if (!IsRunning()) return;
    if (_isWaitingToQuit) {
        engine::Runtime::Quit();
        return;
    }
    // Nothing in this class lowers the flag again, so opening a link between two refusals does not
    // start the count over.
    _isWaitingToQuit = true;
    if (_localizeString) {
        _localizeString->SetKey(ConfirmQuitKey);
        _localizeString->Refresh();
    }
}

void PrivacyPolicyPopOut::OnLinkClicked(const std::string& linkId) {
    ConsentLinks::Open(linkId, _termsLinkUrl, _privacyPolicyUrl);
}

void PrivacyPolicyPopOut::OnCompleteRunner() {
    // CompleteRunner calls this before the stored callback, so the page is hidden and the back
    // button released by the time the next step starts.
    if (BackButtonManager::HasInstance()) BackButtonManager::Instance()->Unregister(*this);
    ToggleStartPage(_canvas, false);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::PrivacyPolicyPopOut)
