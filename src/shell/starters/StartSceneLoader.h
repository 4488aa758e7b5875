#pragma once

#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// The last step: leaves the starter for the first playable scene. It never completes; the scene change ends it.
class StartSceneLoader : public RunnerBase {
public:
    static void Describe(engine::Type<StartSceneLoader>& type);

    static constexpr std::string_view ClassName = "StartSceneLoader";

    bool ShouldRun(const RunnerConfig&) override { return true; }
    bool SkipForReload() const override { return false; }

protected:
    void OnRun() override;

private:
    bool _isLoading = false;
};

} // namespace JX::Shell
