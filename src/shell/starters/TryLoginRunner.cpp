/*
 * Holds two start steps that complete inside OnRun, so neither keeps the start waiting. The first
 * sets off a cached sign-in if the configuration and the service state allow it. The second passes
 * on the values that the static fields of StarterRunnerAnalytics hold at that moment.
 */
#include "shell/starters/TryLoginRunner.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/Type.h"
#include "engine/services/GameServices.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/services/hub/HubServiceManager.h"
#include "shell/services/login/HubLogin.h"
#include "shell/startup/RunnerConfig.h"
#include "shell/startup/StarterRunnerAnalytics.h"

namespace JX::Shell {

void TryLoginRunner::Describe(engine::Type<TryLoginRunner>& type) {
    type.Base<RunnerBase>();
}

bool TryLoginRunner::ShouldRun(const RunnerConfig& runnerConfig) {
    // The configuration is asked first, so with sign-in switched off the service state is not
    // looked at.
    return runnerConfig.HubLoginEnable() && HubServiceManager::IsInitialized();
}

void TryLoginRunner::OnRun() {
    // The outcome is not awaited: the sign-in module handles its own failures.
    if (engine::services::GameServices::Auth().SessionTokenExists()) HubLogin::DoCachedLogin().Forget();
    // Reached with or without a session token; a device that has none goes on without a sign-in
    // from this step.
    CompleteRunner();
}

void SendStartAnalyticsRunner::Describe(engine::Type<SendStartAnalyticsRunner>& type) {
    type.Base<RunnerBase>();
}

void SendStartAnalyticsRunner::OnRun() {
    // The fields are read once, here, so whatever fills them must run before this step. The result
    // is sent as the enumerator's name, not its number.
    MyAnalyticsManager::Record_SyncInternetTime(engine::EnumToName(StarterRunnerAnalytics::SyncInternetResult),
                                                StarterRunnerAnalytics::SyncInternetTimeCost,
                                                StarterRunnerAnalytics::GoogleUmpInfo);
    CompleteRunner();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::TryLoginRunner)
ENGINE_REGISTER(JX::Shell::SendStartAnalyticsRunner)
