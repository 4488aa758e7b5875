#pragma once

#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// The first step: sets the application up for play and marks this start as one that came through the starter.
class StartSceneManager : public RunnerBase {
public:
    static void Describe(engine::Type<StartSceneManager>& type);
    bool ShouldRun(const RunnerConfig&) override { return true; }

protected:
    void OnRun() override;
};

} // namespace JX::Shell
