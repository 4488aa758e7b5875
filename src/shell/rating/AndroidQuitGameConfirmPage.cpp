#include "shell/rating/AndroidQuitGameConfirmPage.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Type.h"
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

void AndroidQuitGameConfirmPage::QuitTheGame() {
    OnClose();
    if (QV::Brel::Core::BuildConfig::Instance().IsCurrentPlatformAndroid()) engine::Runtime::Quit();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::AndroidQuitGameConfirmPage)
