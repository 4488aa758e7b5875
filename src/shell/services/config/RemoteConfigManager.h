#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "shell/services/config/IRemoteConfigHandler.h"

namespace JX::Shell {

/// Where the game reads its remote settings, and asks for them once a start.
class RemoteConfigManager {
public:
    // Made on first use.
    static IRemoteConfigHandler& RemoteConfigHandler();

    static bool HasSuccessfullyFetched() { return RemoteConfigHandler().HasSuccessfullyFetched(); }
    static bool GetBool(const std::string& key, bool defaultValue) {
        return RemoteConfigHandler().GetBool(key, defaultValue);
    }
    static int GetInt(const std::string& key, int defaultValue) {
        return RemoteConfigHandler().GetInt(key, defaultValue);
    }
    static float GetFloat(const std::string& key, float defaultValue) {
        return RemoteConfigHandler().GetFloat(key, defaultValue);
    }
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
        return RemoteConfigHandler().GetLong(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue) {
        return RemoteConfigHandler().GetString(key, defaultValue);
    }
    static std::string GetJson(const std::string& key, const std::string& defaultValue) {
        return RemoteConfigHandler().GetJson(key, defaultValue);
    }

    // Asks for the settings; `onComplete` (may be empty) runs once, on the first finished fetch, failed or not.
    static void Fetch(std::function<void()> onComplete);
};

} // namespace JX::Shell
