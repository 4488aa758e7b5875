#include "shell/services/cloud/CloudSaveManager.h"

#include <exception>

#include "engine/services/GameServices.h"
#include "framework/kernel/Lg.h"

namespace JX::Shell {

using engine::services::GameServices;
using FromBrel::Utils::Lg;

engine::Task<void> CloudSaveManager::SaveToCloud(CloudData data) {
    try {
        co_await GameServices::Cloud().Save(std::move(data));
    } catch (const std::exception& error) {
        Lg::LogException(error);
        throw;
    }
}

engine::Task<CloudSaveManager::CloudData> CloudSaveManager::Load(std::set<std::string> keys) {
    try {
        co_return co_await GameServices::Cloud().Load(std::move(keys));
    } catch (const std::exception& error) {
        Lg::LogException(error);
        throw;
    }
}

engine::Task<void> CloudSaveManager::DeleteAllKeys() {
    try {
        co_await GameServices::Cloud().DeleteAll();
    } catch (const std::exception& error) {
        Lg::LogException(error);
        throw;
    }
    Lg::LogError("Delete all cloud player save data");
}

} // namespace JX::Shell
