/*
 * Turns a press into a sign-in of two stages: the platform first yields a credential, then the
 * backend receives it. OnClick starts the SignIn coroutine without waiting for it, so the outcome
 * leaves only through the base's InvokeCallback, as Success or Failed. Linking is a separate path
 * that raises no login event.
 */
#include "shell/services/login/GoogleLoginButtonButton.h"

#include <exception>

#include "engine/reflect/Type.h"
#include "engine/services/GameServices.h"
#include "engine/services/ProviderSignIn.h"
#include "scene/kernel/GameLogger.h"
#include "shell/services/login/ProviderLink.h"

namespace JX::Shell {

namespace services = engine::services;
using QV::Brel::Core::GameLogger;

void GoogleLoginButtonButton::Describe(engine::Type<GoogleLoginButtonButton>& type) {
    type.Base<LoginButtonBase>();
}

void GoogleLoginButtonButton::OnClick() {
    SignIn().Forget();
}

engine::Task<void> GoogleLoginButtonButton::SignIn() {
    services::ProviderSignIn platform(std::string(Provider), "Play Games");
    // Starts as a failure, so only a status returned by one of the two calls can pass the check
    // after the try.
    services::ProviderStatus status = services::ProviderStatus::InternalError;
    bool failed = false;
    try {
        status = co_await platform.Authenticate();
        // Only a returned status leads to the second, asking attempt, whose answer replaces the
        // first; an exception from Authenticate skips it and goes straight to Failed.
        if (status != services::ProviderStatus::Success) {
            GameLogger::LogError(ClassName, "SignInWithGooglePlayGamesAsync failed.", this);
            GameLogger::Log(ClassName, "Google Play Games Manually Authenticate", this);
            status = co_await platform.ManuallyAuthenticate();
        }
    } catch (const std::exception& error) {
        GameLogger::LogException(error, this);
        failed = true;
    }
    if (failed || status != services::ProviderStatus::Success) {
        GameLogger::Log(ClassName, "Login Unsuccessful", this);
        InvokeCallback(LoginRes::Failed);
        co_return;
    }
    GameLogger::Log(ClassName, "Login with Google Play games successful.", this);
    std::string authCode = platform.Credential();
    try {
        co_await services::GameServices::Auth().SignInWithProvider(std::string(Provider), authCode);
    } catch (const std::exception& error) {
        GameLogger::LogException(error, this);
        failed = true;
    }
    // Reported outside the try, so an exception from a listener is not mistaken for a failed
    // sign-in and reported twice.
    if (failed) {
        InvokeCallback(LoginRes::Failed);
        co_return;
    }
    GameLogger::Log(ClassName, "SignIn is successful.", this);
    InvokeCallback(LoginRes::Success);
}

engine::Task<void> GoogleLoginButtonButton::LinkWithGooglePlayGamesAsync(std::string authCode) {
    co_await LinkWithProvider(ClassName, std::string(Provider), std::move(authCode));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::GoogleLoginButtonButton)
