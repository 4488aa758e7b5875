#pragma once

#include <string_view>

#include "engine/async/Task.h"

namespace JX::Shell {

/// Brings up the game-services backend once per process, before sign-in, cloud keys, remote settings or analytics.
class HubServiceManager {
public:
    static constexpr std::string_view ClassName = "HubServiceManager";
    static constexpr std::string_view ProductionEnvName = "production";
    static constexpr std::string_view DevelopEnvName = "develop";

    // Initialises the backend in the production environment. Never fails: an error is logged, and the features
    // that need the backend find it not initialised.
    static engine::Task<void> Initialize();
    // Whether the backend is up, for the steps that need it.
    static bool IsInitialized();
};

} // namespace JX::Shell
