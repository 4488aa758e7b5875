/*
 * Runs the guest sign-in through HubLogin's cached login and passes its result on to the listeners
 * of the base's OnLoginComplete.
 */
#include "shell/services/login/GuestLoginButtonButton.h"

#include "engine/reflect/Type.h"
#include "engine/services/GameServices.h"
#include "scene/kernel/GameLogger.h"
#include "shell/services/login/HubLogin.h"

namespace JX::Shell {

void GuestLoginButtonButton::Describe(engine::Type<GuestLoginButtonButton>& type) {
    type.Base<LoginButtonBase>().Field("_isEditorTesting", &GuestLoginButtonButton::_isEditorTesting);
}

void GuestLoginButtonButton::OnClick() {
    if (_isEditorTesting) return;
    TryLogin();
}

void GuestLoginButtonButton::TryLogin() {
    bool hasToken = engine::services::GameServices::Auth().SessionTokenExists();
    // The token only picks the log text: DoCachedLogin is called either way, as it covers both
    // cases.
    QV::Brel::Core::GameLogger::Log(ClassName, hasToken ? "Token Exists" : "Token NOT Exists", this);
    engine::Ref<GuestLoginButtonButton> self(this);
    auto report = [self](LoginRes result) {
        if (GuestLoginButtonButton* button = self.Get()) button->InvokeCallback(result);
    };
    // One callback serves both outcomes, because the LoginRes it receives already tells them
    // apart.
    HubLogin::DoCachedLogin(report, report).Forget();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::GuestLoginButtonButton)
