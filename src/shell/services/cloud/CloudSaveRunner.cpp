#include "shell/services/cloud/CloudSaveRunner.h"

#include <exception>

#include "engine/reflect/Type.h"
#include "engine/services/GameServices.h"
#include "framework/kernel/Lg.h"
#include "shell/services/cloud/CloudSaveManager.h"

namespace JX::Shell {

void CloudSaveRunner::Describe(engine::Type<CloudSaveRunner>& type) {
    type.Base<RunnerBase>();
}

bool CloudSaveRunner::ShouldRun(const RunnerConfig&) {
    return engine::services::GameServices::Auth().IsSignedIn();
}

void CloudSaveRunner::OnRun() {
    CleanAndComplete().Forget();
}

engine::Task<void> CloudSaveRunner::CleanAndComplete() {
    if (CloudSaveManager::ShouldCleanCouldData) {
        CloudSaveManager::ShouldCleanCouldData = false;
        try {
            co_await CloudSaveManager::DeleteAllKeys();
        } catch (const std::exception& error) {
            FromBrel::Utils::Lg::LogException(error, this);
        }
    }
    CompleteRunner();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::CloudSaveRunner)
