#pragma once

#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// Starts the sign-in of the device's cached session, without waiting for it.
class TryLoginRunner : public RunnerBase {
public:
    static void Describe(engine::Type<TryLoginRunner>& type);
    // Sign-in is switched on and the game services are up.
    bool ShouldRun(const RunnerConfig& runnerConfig) override;

protected:
    void OnRun() override;
};

/// Reports how the start went: the clock's outcome, what it took and what the consent step found.
class SendStartAnalyticsRunner : public RunnerBase {
public:
    static void Describe(engine::Type<SendStartAnalyticsRunner>& type);
    bool ShouldRun(const RunnerConfig&) override { return true; }

protected:
    void OnRun() override;
};

} // namespace JX::Shell
