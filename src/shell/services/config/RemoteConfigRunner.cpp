#include "shell/services/config/RemoteConfigRunner.h"

#include <exception>

#include "engine/reflect/Type.h"
#include "engine/services/GameServices.h"
#include "scene/kernel/GameLogger.h"
#include "shell/services/config/RemoteConfigManager.h"
#include "shell/startup/RunnerConfig.h"

namespace JX::Shell {

void RemoteConfigRunner::Describe(engine::Type<RemoteConfigRunner>& type) {
    type.Base<RunnerBase>().Field("_mustLoadRemoteConfig", &RemoteConfigRunner::_mustLoadRemoteConfig);
}

bool RemoteConfigRunner::ShouldRun(const RunnerConfig& runnerConfig) {
    return runnerConfig.HubRemoteConfigEnable() && _mustLoadRemoteConfig;
}

void RemoteConfigRunner::OnRun() {
    engine::Ref<RemoteConfigRunner> self(this);
    RemoteConfigManager::Fetch([self] {
        if (RemoteConfigRunner* runner = self.Get()) runner->CompleteRunner();
    });
}

void HubAnalyticsRunner::Describe(engine::Type<HubAnalyticsRunner>& type) {
    type.Base<RunnerBase>();
}

bool HubAnalyticsRunner::ShouldRun(const RunnerConfig& runnerConfig) {
    return runnerConfig.HubAnalyticsEnable();
}

void HubAnalyticsRunner::OnRun() {
    // Without the backend the start still goes on; analytics then drops its events.
    try {
        engine::services::GameServices::Events().StartDataCollection();
    } catch (const std::exception& error) {
        QV::Brel::Core::GameLogger::LogException(error, this);
    }
    CompleteRunner();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::RemoteConfigRunner)
ENGINE_REGISTER(JX::Shell::HubAnalyticsRunner)
