#pragma once

#include "shell/pages/PageBase.h"

namespace JX::Shell {

/// Asks before the game quits on Android; the back key and the page's back buttons close it and play on.
class AndroidQuitGameConfirmPage : public PageWithBackButtonHandler {
public:
    static void Describe(engine::Type<AndroidQuitGameConfirmPage>& type);

    void QuitTheGame();
    // Closes on the next frame, so that the tapped button's own sound still finds it.
    void OnBackButtonClicked() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CloseSoon(bool quit);

    engine::Ref<engine::Button> _onConfirm;
    bool _closing = false;
};

} // namespace JX::Shell
