#include "shell/services/login/HubLogin.h"

#include <exception>
#include <fmt/format.h>

#include "engine/services/GameServices.h"
#include "scene/kernel/GameLogger.h"
#include "shell/base/StoredPrefs.h"

namespace JX::Shell {
namespace {

using QV::Brel::Core::GameLogger;
namespace services = engine::services;

// The backend's sign-in events, heard by one object with no scene of its own so that they can be removed again.
struct SignInListener {
    virtual ~SignInListener() = default;
    void OnSignedIn() {
        GameLogger::Log(HubLogin::ClassName, "SignedIn PlayerID: " + services::GameServices::Auth().PlayerId());
    }
    void OnSignInFailed(const services::ServiceError& error) {
        GameLogger::LogError(HubLogin::ClassName, fmt::format("SignInFailed: {0}", error.what()));
    }
    void OnSignedOut() { GameLogger::Log(HubLogin::ClassName, "Player signed out."); }
    void OnExpired() { GameLogger::Log(HubLogin::ClassName, "Player session could not be refreshed and expired."); }
};

SignInListener& Listener() {
    static SignInListener listener;
    return listener;
}

} // namespace

bool HubLogin::HasSyncedCloudData() {
    return StoredPrefs::Store().HasKey(HasSyncedCloudDataKey);
}

void HubLogin::SetHasSyncedCloudData(bool value) {
    engine::Preferences& prefs = StoredPrefs::Store();
    if (value)
        prefs.SetInt(HasSyncedCloudDataKey, 1);
    else
        prefs.DeleteKey(HasSyncedCloudDataKey);
    // A stale flag left on disk would let a later start push over a cloud copy it never saw.
    StoredPrefs::Save();
}

void HubLogin::RegisterEvents() {
    services::Authentication& auth = services::GameServices::Auth();
    SignInListener* listener = &Listener();
    auth.SignedIn().Add(listener, &SignInListener::OnSignedIn);
    auth.SignInFailed().Add(listener, &SignInListener::OnSignInFailed);
    auth.SignedOut().Add(listener, &SignInListener::OnSignedOut);
    auth.Expired().Add(listener, &SignInListener::OnExpired);
}

void HubLogin::UnregisterEvents() {
    services::Authentication& auth = services::GameServices::Auth();
    SignInListener* listener = &Listener();
    auth.SignedIn().Remove(listener, &SignInListener::OnSignedIn);
    auth.SignInFailed().Remove(listener, &SignInListener::OnSignInFailed);
    auth.SignedOut().Remove(listener, &SignInListener::OnSignedOut);
    auth.Expired().Remove(listener, &SignInListener::OnExpired);
}

engine::Task<void> HubLogin::DoCachedLogin(LoginCallback onSuccess, LoginCallback onFailure) {
    // Every error is reported: a caller waiting on either callback must never be left hanging.
    bool failed = false;
    try {
        co_await services::GameServices::Auth().SignInAnonymously();
    } catch (const std::exception& error) {
        GameLogger::LogException(error);
        failed = true;
    }
    if (failed) {
        if (onFailure) onFailure(LoginRes::Failed);
        co_return;
    }
    GameLogger::Log(ClassName, "Login in success");
    if (onSuccess) onSuccess(LoginRes::Success);
}

void HubLogin::TryLogin() {
    services::Authentication& auth = services::GameServices::Auth();
    if (!auth.IsSignedIn() && auth.SessionTokenExists()) DoCachedLogin().Forget();
}

} // namespace JX::Shell
