#include "shell/services/hub/HubServiceManager.h"

#include <exception>

#include "engine/services/GameServices.h"
#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

namespace services = engine::services;

engine::Task<void> HubServiceManager::Initialize() {
    services::InitializationOptions options;
    options.Environment = std::string(ProductionEnvName);
    try {
        co_await services::GameServices::Initialize(std::move(options));
    } catch (const std::exception& error) {
        QV::Brel::Core::GameLogger::LogException(error);
    }
}

bool HubServiceManager::IsInitialized() {
    return services::GameServices::State() == services::ServicesState::Initialized;
}

} // namespace JX::Shell
