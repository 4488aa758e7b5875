/*
 * Chooses between a sign-in without asking and the canvas with its buttons, and ends the step once
 * either has an answer. OnRun tries the cached login when a session token exists; if that fails,
 * OnLoginFail opens the same canvas a device without a token gets at once. The buttons then finish
 * the step through OnButtonLoginComplete.
 */
#include "shell/services/login/LoginRunner.h"

#include "engine/reflect/Type.h"
#include "engine/services/GameServices.h"
#include "scene/kernel/BuildConfig.h"
#include "scene/kernel/GameLogger.h"
#include "shell/services/hub/HubServiceManager.h"
#include "shell/services/login/AppleLoginButtonButton.h"
#include "shell/services/login/GoogleLoginButtonButton.h"
#include "shell/services/login/GuestLoginButtonButton.h"
#include "shell/services/login/HubLogin.h"
#include "shell/startscreens/StartPageCanvas.h"
#include "shell/startup/RunnerConfig.h"

namespace JX::Shell {

void LoginRunner::Describe(engine::Type<LoginRunner>& type) {
    type.Base<RunnerBase>()
        .Field("_googleLoginButtonButton", &LoginRunner::_googleLoginButtonButton)
        .Field("_appleLoginButtonButton", &LoginRunner::_appleLoginButtonButton)
        .Field("_guestLoginButtonButton", &LoginRunner::_guestLoginButtonButton)
        .Field("_canvas", &LoginRunner::_canvas);
}

bool LoginRunner::ShouldRun(const RunnerConfig& runnerConfig) {
    return runnerConfig.HubLoginEnable() && HubServiceManager::IsInitialized();
}

void LoginRunner::OnRun() {
    // Registered before any sign-in starts, so that the log also gets the events of the cached
    // one.
    HubLogin::RegisterEvents();
    // Must be checked before DoCachedLogin, which would make a new anonymous player when there is
    // no token, and the player would never see the choice of buttons.
    if (!engine::services::GameServices::Auth().SessionTokenExists()) {
        ShowCanvas();
        return;
    }
    engine::Ref<LoginRunner> self(this);
    HubLogin::DoCachedLogin(
        [self](LoginRes) {
            if (LoginRunner* runner = self.Get()) runner->CompleteRunner();
        },
        [self](LoginRes result) {
            if (LoginRunner* runner = self.Get()) runner->OnLoginFail(result);
        })
        .Forget();
}

void LoginRunner::OnLoginFail(LoginRes result) {
    if (result != LoginRes::Failed) return;
    QV::Brel::Core::GameLogger::LogError(ClassName, "Login: failed", this);
    ShowCanvas();
}

void LoginRunner::ShowCanvas() {
    if (_guestLoginButtonButton)
        _guestLoginButtonButton->OnLoginComplete.Add(this, &LoginRunner::OnButtonLoginComplete);
    bool android = QV::Brel::Core::BuildConfig::Instance().IsCurrentPlatformAndroid();
    // Exactly one provider button is shown: Google on Android, Apple on every other platform. Only
    // the shown one gets a handler.
    if (_googleLoginButtonButton) _googleLoginButtonButton->GetEntity().SetActive(android);
    if (_appleLoginButtonButton) _appleLoginButtonButton->GetEntity().SetActive(!android);
    if (android && _googleLoginButtonButton)
        _googleLoginButtonButton->OnLoginComplete.Add(this, &LoginRunner::OnButtonLoginComplete);
    if (!android && _appleLoginButtonButton)
        _appleLoginButtonButton->OnLoginComplete.Add(this, &LoginRunner::OnButtonLoginComplete);
    ToggleStartPage(_canvas, true);
}

void LoginRunner::OnButtonLoginComplete(LoginRes) {
    CompleteRunner();
}

// Also runs after a cached sign-in that never opened the canvas, so the removals must cope with
// handlers that were not added.
void LoginRunner::OnCompleteRunner() {
    if (_guestLoginButtonButton) _guestLoginButtonButton->OnLoginComplete.RemoveAll(this);
    if (_googleLoginButtonButton) _googleLoginButtonButton->OnLoginComplete.RemoveAll(this);
    if (_appleLoginButtonButton) _appleLoginButtonButton->OnLoginComplete.RemoveAll(this);
    ToggleStartPage(_canvas, false);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::LoginRunner)
