/*
 * Joins the engine button on the same entity to a provider's sign-in: a press runs through Press
 * to the subclass's OnClick, and the subclass later answers through InvokeCallback.
 */
#include "shell/services/login/LoginButtonBase.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"
#include "scene/kernel/GameLogger.h"
#include "shell/services/login/HubLogin.h"

namespace JX::Shell {

void LoginButtonBase::Describe(engine::Type<LoginButtonBase>& type) {
    type.Base<engine::Component>()
        .Field("_defaultText", &LoginButtonBase::_defaultText)
        .Field("_signedInText", &LoginButtonBase::_signedInText);
}

void LoginButtonBase::OnMade() {
    _uiButton = GetComponent<engine::Button>();
    if (_uiButton) _uiButton->OnClick.Add(this, &LoginButtonBase::Press);
}

void LoginButtonBase::OnDestroy() {
    if (_uiButton) _uiButton->OnClick.RemoveAll(this);
}

void LoginButtonBase::Press() {
    // Raised before OnClick, so listeners hear the start ahead of any result, even one reported at
    // once.
    OnLoginStart.Raise();
    OnClick();
}

void LoginButtonBase::InvokeCallback(LoginRes result) {
    QV::Brel::Core::GameLogger::Log(ClassName, fmt::format("SignIn is {0}", LoginResName(result)), this);
    // Cleared before the event, so listeners already read the flag as unset; Failed and
    // HasSignedIn leave it as it was.
    if (result == LoginRes::Success) HubLogin::SetHasSyncedCloudData(false);
    OnLoginComplete.Raise(result);
}

void LoginButtonBase::SetButtonSignInSuccess(bool isSuccess) {
    if (_uiButton) _uiButton->SetInteractable(!isSuccess);
    if (_defaultText) _defaultText->SetActive(!isSuccess);
    if (_signedInText) _signedInText->SetActive(isSuccess);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::LoginButtonBase)
