#pragma once

#include "engine/async/Task.h"
#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// The start step that wipes the player's cloud keys when the starter's reset button asked for it.
class CloudSaveRunner : public RunnerBase {
public:
    static void Describe(engine::Type<CloudSaveRunner>& type);

    static constexpr std::string_view ClassName = "CloudSaveRunner";

    // Only for a player already signed in by the time the step is reached.
    bool ShouldRun(const RunnerConfig& runnerConfig) override;

protected:
    void OnRun() override;

private:
    engine::Task<void> CleanAndComplete();
};

} // namespace JX::Shell
