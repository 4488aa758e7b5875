#pragma once

#include "shell/pages/PageBase.h"

namespace JX::Shell {

/// Asks before the game quits on Android; the back key and the page's back buttons close it and play on.
class AndroidQuitGameConfirmPage : public PageWithBackButtonHandler {
public:
    static void Describe(engine::Type<AndroidQuitGameConfirmPage>& type);

    void QuitTheGame();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _onConfirm;
};

} // namespace JX::Shell
