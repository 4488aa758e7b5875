/*
 * Declares a start-up step that is also a back button handler, with both ways of refusing led into
 * one method.
 */
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LocalizedText.h"
#include "shell/pages/IBackButtonHandler.h"
#include "shell/startup/RunnerBase.h"
#include "shell/text/UIClickableRichText_Text.h"
#include "shell/text/UIClickableText.h"

namespace JX::Shell {

/// Asks once for agreement to the terms and the privacy policy; a second refusal quits the game.
class PrivacyPolicyPopOut : public RunnerBase, public IBackButtonHandler {
public:
    static void Describe(engine::Type<PrivacyPolicyPopOut>& type);

    static constexpr const char* Terms = "Terms";
    static constexpr const char* Privacy = "Privacy";
    // Written by OnConfirm and looked up by ShouldRun; under another name, players who have
    // already agreed would be asked again.
    static constexpr const char* PrivacyConfirmKey = "PrivacyConfirmKey";
    // The page's text after the first refusal.
    static constexpr const char* ConfirmQuitKey = "confirm_quit";

    bool ShouldRun(const RunnerConfig& runnerConfig) override;
    // Back counts as a refusal, so one press of back and one of the disagree button together quit
    // the game.
    void OnBackButtonClicked() override { OnDisagree(); }

    void OnConfirm();
    void OnDisagree();
    bool IsWaitingToQuit() const { return _isWaitingToQuit; }

protected:
    void OnRun() override;
    void OnCompleteRunner() override;

private:
    void OnMade() override;
    void OnLinkClicked(const std::string& linkId);

    std::string _termsLinkUrl = "legal/terms";
    std::string _privacyPolicyUrl = "legal/privacy";
    // The two kinds of link text both lead to OnLinkClicked; either may be left unset.
    engine::Ref<UIClickableRichText_Text> _clickableTMPText;
    engine::Ref<UIClickableText> _clickableText;
    engine::Ref<engine::Button> _disagreeButton;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::LocalizedText> _localizeString;
    engine::Ref<engine::Canvas> _canvas;
    // Raised by the first refusal; the next one quits.
    bool _isWaitingToQuit = false;
};

} // namespace JX::Shell
