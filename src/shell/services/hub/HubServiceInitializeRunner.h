#pragma once

#include "engine/async/Task.h"
#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// The start step that brings up the game-services backend; the start goes on whether or not it came up.
class HubServiceInitializeRunner : public RunnerBase {
public:
    static void Describe(engine::Type<HubServiceInitializeRunner>& type);

    bool ShouldRun(const RunnerConfig& runnerConfig) override;

protected:
    void OnRun() override;

private:
    engine::Task<void> InitializeAndComplete();
};

} // namespace JX::Shell
