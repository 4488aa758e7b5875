/*
 * Fetches the backend's settings, keeps a copy on the device and answers typed lookups from
 * memory. Fetch builds one ConfigResponse, from the backend or else from the cache file, and
 * copies it into _settings only at its end, so lookups made during a fetch still see the earlier
 * values. GetBool, GetInt and the other typed getters go through ReadOr, which turns a missing key
 * or a value of the wrong kind into the caller's fallback.
 */
#include "engine/services/RemoteConfig.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalBackend.h"
#include "engine/services/ServiceError.h"
#include "engine/storage/AtomicFile.h"

namespace engine::services {
namespace {

// ServiceValue's readers signal a wrong kind with std::invalid_argument, the one exception caught
// here. With a stored 2.5, GetInt returns its fallback while GetFloat returns 2.5; a stored
// 3000000000 is too large for GetInt but not for GetLong.
template <class T, class Read>
T ReadOr(const std::map<std::string, ServiceValue>& settings, const std::string& key, T fallback, Read read) {
    auto found = settings.find(key);
    if (found == settings.end()) return fallback;
    try {
        return read(found->second);
    } catch (const std::invalid_argument&) {
        return fallback;
    }
}

} // namespace

std::string RemoteConfig::CacheFile() const {
    const std::string& folder = GameServices::Setup().DeviceFolder;
    if (folder.empty()) return {};
    return (std::filesystem::path(folder) / "remote-config.json").string();
}

Task<ConfigResponse> RemoteConfig::Fetch() {
    _status = ConfigRequestStatus::Pending;
    ConfigResponse response;
    try {
        // Thrown inside the try, so a fetch before initialisation takes the same path to the
        // cached settings as a network failure.
        if (GameServices::State() != ServicesState::Initialized)
            throw ServiceError(ServiceErrorKind::NotInitialized, ServiceErrorCode::Unknown,
                               "the game services are not initialised");
        co_await AwaitAnswer(Behaviour, "RemoteConfig.Fetch");
        response.Body.clear();
        for (const auto& [key, text] : GameServices::Backend().Settings())
            response.Body.emplace(key, ServiceValue::FromJson(text));
        response.Origin = ConfigOrigin::Remote;
        response.Status = ConfigRequestStatus::Success;
        if (std::string file = CacheFile(); !file.empty()) {
            nlohmann::json cache = nlohmann::json::object();
            // Each value is parsed back so that the cache is one JSON object with real values, not
            // one with JSON texts inside strings.
            for (const auto& [key, value] : response.Body)
                cache[key] = nlohmann::json::parse(value.Json());
            AtomicFile::Write(file, std::string_view(cache.dump()));
        }
    } catch (const std::exception& error) {
        Log::Warning("The remote settings could not be fetched: {}", error.what());
        // Drops whatever the failed attempt had already collected, so remote and cached values
        // never mix.
        response = {};
        response.Status = ConfigRequestStatus::Failed;
        if (std::string file = CacheFile(); !file.empty()) {
            if (std::optional<std::string> text = AtomicFile::Read(file)) {
                try {
                    nlohmann::json cache = nlohmann::json::parse(*text);
                    for (const auto& [key, value] : cache.items())
                        response.Body.emplace(key, ServiceValue::FromJson(value.dump()));
                    // Reached only when the whole cache was read. Status stays Failed beside it,
                    // so callers can tell cached settings from a fetch that worked; with no usable
                    // cache, Origin stays Default and the body is empty.
                    response.Origin = ConfigOrigin::Cached;
                } catch (const std::exception& damaged) {
                    Log::Warning("The cached remote settings are damaged and are not used: {}", damaged.what());
                    response.Body.clear();
                }
            }
        }
    }
    _origin = response.Origin;
    _status = response.Status;
    _settings = response.Body;
    // Raised after the fields are set, so a handler that calls the getters sees the new settings.
    _fetchCompleted.Raise(response);
    co_return response;
}

bool RemoteConfig::GetBool(const std::string& key, bool fallback) const {
    return ReadOr(_settings, key, fallback, [](const ServiceValue& v) { return v.AsBool(); });
}
int RemoteConfig::GetInt(const std::string& key, int fallback) const {
    return ReadOr(_settings, key, fallback, [](const ServiceValue& v) { return v.AsInt(); });
}
float RemoteConfig::GetFloat(const std::string& key, float fallback) const {
    return ReadOr(_settings, key, fallback, [](const ServiceValue& v) { return v.AsFloat(); });
}
std::int64_t RemoteConfig::GetLong(const std::string& key, std::int64_t fallback) const {
    return ReadOr(_settings, key, fallback, [](const ServiceValue& v) { return v.AsLong(); });
}
std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    return ReadOr(_settings, key, fallback, [](const ServiceValue& v) { return v.AsString(); });
}
std::string RemoteConfig::GetJson(const std::string& key, const std::string& fallback) const {
    // Every kind of value has a JSON text, so only a missing key gives the fallback. A stored text
    // comes back with its quotes.
    auto found = _settings.find(key);
    return found == _settings.end() ? fallback : found->second.Json();
}

// Listeners of FetchCompleted are dropped too and must subscribe again. The cache file stays, so a
// later failed fetch can still draw on it.
void RemoteConfig::Reset() {
    _origin = ConfigOrigin::Default;
    _status = ConfigRequestStatus::None;
    _settings.clear();
    _fetchCompleted.Clear();
}

} // namespace engine::services
