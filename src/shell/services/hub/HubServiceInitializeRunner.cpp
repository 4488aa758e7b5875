#include "shell/services/hub/HubServiceInitializeRunner.h"

#include "engine/reflect/Type.h"
#include "shell/services/hub/HubServiceManager.h"
#include "shell/startup/RunnerConfig.h"

namespace JX::Shell {

void HubServiceInitializeRunner::Describe(engine::Type<HubServiceInitializeRunner>& type) {
    type.Base<RunnerBase>();
}

bool HubServiceInitializeRunner::ShouldRun(const RunnerConfig& runnerConfig) {
    return runnerConfig.HubService();
}

void HubServiceInitializeRunner::OnRun() {
    InitializeAndComplete().Forget();
}

engine::Task<void> HubServiceInitializeRunner::InitializeAndComplete() {
    co_await HubServiceManager::Initialize();
    CompleteRunner();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::HubServiceInitializeRunner)
