#pragma once

#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// A last step that opens the scene after the active one in the build order; the new scene ends the pipeline.
class LoadNextSceneRunner : public RunnerBase {
public:
    static void Describe(engine::Type<LoadNextSceneRunner>& type);

    bool ShouldRun(const RunnerConfig&) override { return true; }
    // Asked twice before the load finishes, loads once.
    void LoadNextScene();

protected:
    void OnRun() override { LoadNextScene(); }

private:
    bool _isLoadingNextScene = false;
};

} // namespace JX::Shell
