#pragma once

#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// The start step that fetches the remote settings once; it ends with the first finished fetch, failed or not.
class RemoteConfigRunner : public RunnerBase {
public:
    static void Describe(engine::Type<RemoteConfigRunner>& type);

    bool ShouldRun(const RunnerConfig& runnerConfig) override;

protected:
    void OnRun() override;

private:
    bool _mustLoadRemoteConfig = false;
};

/// The start step that switches on the backend's analytics; it never waits.
class HubAnalyticsRunner : public RunnerBase {
public:
    static void Describe(engine::Type<HubAnalyticsRunner>& type);

    bool ShouldRun(const RunnerConfig& runnerConfig) override;

protected:
    void OnRun() override;
};

} // namespace JX::Shell
