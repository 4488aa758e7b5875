#pragma once

#include <functional>
#include <string_view>

#include "engine/async/Task.h"
#include "shell/services/login/LoginRes.h"

namespace JX::Shell {

/// The sign-in hub: the cached sign-in, the backend's sign-in events in the log, and the stored flag that the local
/// record and the cloud copy are in sync, which gates every cloud push.
class HubLogin {
public:
    static constexpr std::string_view ClassName = "HubLogin";
    static constexpr std::string_view HasSyncedCloudDataKey = "HasSyncedCloudData";

    using LoginCallback = std::function<void(LoginRes)>;

    // Whether the stored preferences hold the key; setting true stores 1, setting false deletes it.
    static bool HasSyncedCloudData();
    static void SetHasSyncedCloudData(bool value);

    // Each registration adds one handler per event: registering twice logs each event twice.
    static void RegisterEvents();
    static void UnregisterEvents();

    // Signs in the player of the device's session token, or makes a new anonymous one without a token. Every
    // failure is logged and reported as Failed through `onFailure`; either callback may be empty.
    static engine::Task<void> DoCachedLogin(LoginCallback onSuccess = {}, LoginCallback onFailure = {});
    // Starts the cached sign-in without waiting, when signed out with a session token on the device.
    static void TryLogin();
};

} // namespace JX::Shell
