#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/services/RemoteConfig.h"

namespace JX::Shell {

/// The game's side of the backend's remote settings: asks for them and logs where they came from.
class HubRemoteConfigManager {
public:
    static constexpr std::string_view ClassName = "HubRemoteConfigManager";

    // Raised after every finished fetch, failed ones too.
    static engine::Event<const engine::services::ConfigResponse&>& OnFetchedConfig();

    // Asks the backend for the settings; the answer arrives through OnFetchedConfig.
    static void Fetch();
    static bool HasSuccessfullyFetched();
    // The settings currently in force: fetched, cached from an earlier start, or none.
    static const engine::services::RemoteConfig& AppConfig();

    // Logs a finished fetch, then raises OnFetchedConfig.
    static void ApplyRemoteConfig(const engine::services::ConfigResponse& response);
};

} // namespace JX::Shell
