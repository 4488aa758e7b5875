#include "shell/services/login/AppleLoginButtonButton.h"

#include <exception>

#include "engine/reflect/Type.h"
#include "engine/services/GameServices.h"
#include "scene/kernel/GameLogger.h"
#include "shell/services/login/ProviderLink.h"

namespace JX::Shell {

namespace services = engine::services;
using QV::Brel::Core::GameLogger;

void AppleLoginButtonButton::Describe(engine::Type<AppleLoginButtonButton>& type) {
    type.Base<LoginButtonBase>();
}

void AppleLoginButtonButton::OnClick() {
    SignIn().Forget();
}

engine::Task<void> AppleLoginButtonButton::SignIn() {
    GameLogger::Log(ClassName, "Start login apple", this);
    _appleAuthManager = std::make_shared<services::ProviderSignIn>(std::string(Provider), "Apple ID");
    // The press keeps its own manager, even if another press replaces the field meanwhile.
    std::shared_ptr<services::ProviderSignIn> manager = _appleAuthManager;
    GameLogger::Log(ClassName, "Apple Login Initialized", this);
    services::ProviderStatus status = services::ProviderStatus::InternalError;
    std::string error;
    try {
        status = co_await manager->ManuallyAuthenticate();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!error.empty() || status != services::ProviderStatus::Success) {
        if (error.empty()) error = status == services::ProviderStatus::Canceled ? "canceled" : "internal error";
        GameLogger::LogError(ClassName, "Sign-in with Apple error. Message: " + error, this);
        InvokeCallback(LoginRes::Failed);
        co_return;
    }
    std::string identityToken = manager->Credential();
    if (identityToken.empty()) {
        GameLogger::LogError(ClassName, "Sign-in with Apple error. Message: appleIDCredential is null", this);
        InvokeCallback(LoginRes::Failed);
        co_return;
    }
    bool failed = false;
    try {
        co_await services::GameServices::Auth().SignInWithProvider(std::string(Provider), identityToken);
    } catch (const std::exception& failure) {
        GameLogger::LogException(failure, this);
        failed = true;
    }
    InvokeCallback(failed ? LoginRes::Failed : LoginRes::Success);
}

engine::Task<void> AppleLoginButtonButton::LinkWithAppleAsync(std::string idToken) {
    co_await LinkWithProvider(ClassName, std::string(Provider), std::move(idToken));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::AppleLoginButtonButton)
