#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"
#include "framework/kernel/StopwatchUtil.h"
#include "shell/startup/RunnerBase.h"
#include "shell/startup/RunnerConfig.h"

namespace JX::Shell {

class UIProgressBar;
class StarterVersionInfoLogger;

/// Brings the game up: runs the starter scene's steps one at a time in the scene's order, passing over those that
/// should not run, and moves the bar by one share a step.
class CoreStarter
    : public FromBrel::Utils::SingleBehaviour<CoreStarter, FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<CoreStarter>& type);

    static constexpr std::string_view ClassName = "CoreStarter";
    static constexpr std::string_view LogRunningColor = "#22C677";
    static constexpr std::string_view LogCompleteColor = "#77C677";
    static constexpr std::string_view SkipRunningColor = "#A4A4A5";

    // Set by whoever loads the starter scene again; cleared by the step that leaves it.
    static inline bool IsReloading = false;

    float CurrentProgress() const { return _currentProgress; }
    // The step that runs now, if any.
    RunnerBase* CurrentRunner() const { return _current.Get(); }

private:
    void OnMade() override;
    void OnStart() override;
    void TryExecuteRunner();
    void OnRunnerCompleted(RunnerBase& runner);
    const RunnerConfig& Config() const;

    std::vector<engine::Ref<RunnerBase>> _runners;
    engine::Ref<UIProgressBar> _uiProgressBar;
    engine::Ref<StarterVersionInfoLogger> _starterVersionInfoLogger;
    engine::Asset<RunnerConfig> _runnerConfig;

    Common::Diagnostics::Stopwatch _stopwatch;
    std::deque<engine::Ref<RunnerBase>> _runnerQueue;
    engine::Ref<RunnerBase> _current;
    float _progressDeltaPerRunner = 0.0f;
    float _currentProgress = 0.0f;
};

} // namespace JX::Shell
