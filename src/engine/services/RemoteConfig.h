#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/services/ServiceBehaviour.h"
#include "engine/services/ServiceValue.h"

namespace engine::services {

// Where the current settings came from.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };
// How the last fetch went.
enum class ConfigRequestStatus { None = 0, Failed = 1, Success = 2, Pending = 3 };

constexpr auto Describe(ConfigOrigin) {
    return std::array<std::string_view, 3>{"Default", "Cached", "Remote"};
}
constexpr auto Describe(ConfigRequestStatus) {
    return std::array<std::string_view, 4>{"None", "Failed", "Success", "Pending"};
}

struct ConfigResponse {
    ConfigOrigin Origin = ConfigOrigin::Default;
    ConfigRequestStatus Status = ConfigRequestStatus::None;
    std::map<std::string, ServiceValue> Body;
};

/// The backend's settings for every player. A fetch that fails falls back to the settings of the last successful
/// one, kept on the device, or to none; it is reported as a finished fetch either way.
class RemoteConfig {
public:
    Task<ConfigResponse> Fetch();
    // Raised at the end of every fetch, failed ones too.
    Event<const ConfigResponse&>& FetchCompleted() { return _fetchCompleted; }

    ConfigOrigin Origin() const { return _origin; }
    ConfigRequestStatus RequestStatus() const { return _status; }
    const std::map<std::string, ServiceValue>& Settings() const { return _settings; }

    // The value of the key, or the fallback when it is missing or of another kind.
    bool HasKey(const std::string& key) const { return _settings.contains(key); }
    bool GetBool(const std::string& key, bool fallback = false) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    std::string GetJson(const std::string& key, const std::string& fallback = "{}") const;

    ServiceBehaviour Behaviour;

    void Reset();

private:
    std::string CacheFile() const;

    ConfigOrigin _origin = ConfigOrigin::Default;
    ConfigRequestStatus _status = ConfigRequestStatus::None;
    std::map<std::string, ServiceValue> _settings;
    Event<const ConfigResponse&> _fetchCompleted;
};

} // namespace engine::services
