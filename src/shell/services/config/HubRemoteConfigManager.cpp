#include "shell/services/config/HubRemoteConfigManager.h"

#include <fmt/format.h>

#include "engine/services/GameServices.h"
#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

namespace services = engine::services;
using QV::Brel::Core::GameLogger;

namespace {

template <class E>
std::string_view NameOf(E value) {
    auto names = Describe(value);
    auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view("?");
}

// Holds ApplyRemoteConfig on the backend's event, which takes member functions of a non-scene object by key.
struct FetchListener {
    virtual ~FetchListener() = default;
    void OnFetchCompleted(const services::ConfigResponse& response);
};

FetchListener& Listener() {
    static FetchListener listener;
    return listener;
}

} // namespace

engine::Event<const services::ConfigResponse&>& HubRemoteConfigManager::OnFetchedConfig() {
    static engine::Event<const services::ConfigResponse&> event;
    return event;
}

void FetchListener::OnFetchCompleted(const services::ConfigResponse& response) {
    HubRemoteConfigManager::ApplyRemoteConfig(response);
}

void HubRemoteConfigManager::Fetch() {
    GameLogger::Log(ClassName, "Fetching the Remote config");
    services::RemoteConfig& config = services::GameServices::Config();
    // One subscription however often a fetch is asked for, so that one answer is applied once.
    config.FetchCompleted().Remove(&Listener(), &FetchListener::OnFetchCompleted);
    config.FetchCompleted().Add(&Listener(), &FetchListener::OnFetchCompleted);
    config.Fetch().Forget();
}

void HubRemoteConfigManager::ApplyRemoteConfig(const services::ConfigResponse& response) {
    GameLogger::Log(ClassName,
                    fmt::format("Fetch remote config from {0} {1}", NameOf(response.Origin), NameOf(response.Status)));
    switch (response.Origin) {
    case services::ConfigOrigin::Remote: GameLogger::Log(ClassName, "Setting Updated from remote."); break;
    case services::ConfigOrigin::Cached:
        GameLogger::Log(ClassName, "No settings loaded this session; using cached values from a previous session.");
        break;
    case services::ConfigOrigin::Default:
        GameLogger::Log(ClassName,
                        "No settings loaded this session and no local cache file exists; using default values.");
        break;
    }
    if (response.Status == services::ConfigRequestStatus::Success)
        for (const auto& [key, value] : response.Body)
            GameLogger::Log(ClassName, fmt::format("Remote config Key: {0}, Value: {1}", key, value.Json()));
    OnFetchedConfig().Raise(response);
}

bool HubRemoteConfigManager::HasSuccessfullyFetched() {
    return services::GameServices::Config().RequestStatus() == services::ConfigRequestStatus::Success;
}

const services::RemoteConfig& HubRemoteConfigManager::AppConfig() {
    return services::GameServices::Config();
}

} // namespace JX::Shell
