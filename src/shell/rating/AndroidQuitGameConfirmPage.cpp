/*
 * Handles the two ways out of the quit question. Confirm and back both go through CloseSoon, which
 * closes the page a frame later and then quits if asked to. The confirm button is hooked on
 * enabling and unhooked on disabling, so showing the page again does not make one tap count twice.
 */
#include "shell/rating/AndroidQuitGameConfirmPage.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Type.h"
#include "framework/helpers/RoutineExtensions.h"
#include "scene/kernel/BuildConfig.h"

namespace JX::Shell {

void AndroidQuitGameConfirmPage::Describe(engine::Type<AndroidQuitGameConfirmPage>& type) {
    type.Base<PageWithBackButtonHandler>().Field("_onConfirm", &AndroidQuitGameConfirmPage::_onConfirm);
}

void AndroidQuitGameConfirmPage::OnEnable() {
    PageWithBackButtonHandler::OnEnable();
    if (_onConfirm) _onConfirm->OnClick.Add(this, &AndroidQuitGameConfirmPage::QuitTheGame);
}

void AndroidQuitGameConfirmPage::OnDisable() {
    PageWithBackButtonHandler::OnDisable();
    if (_onConfirm) _onConfirm->OnClick.Remove(this, &AndroidQuitGameConfirmPage::QuitTheGame);
}

void AndroidQuitGameConfirmPage::OnBackButtonClicked() {
    CloseSoon(false);
}

void AndroidQuitGameConfirmPage::QuitTheGame() {
    // On other platforms than Android, confirming only closes the page.
    CloseSoon(QV::Brel::Core::BuildConfig::Instance().IsCurrentPlatformAndroid());
}

void AndroidQuitGameConfirmPage::CloseSoon(bool quit) {
    // The first choice wins: a confirm that follows a back press before the next frame is ignored,
    // and the game plays on.
    if (_closing) return;
    _closing = true;
    FromBrel::Utils::RoutineExtensions::ExecuteNextFrame(*this, [this, quit] {
        OnClose();
        if (quit) engine::Runtime::Quit();
    });
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::AndroidQuitGameConfirmPage)
