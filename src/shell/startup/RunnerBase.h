#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"

namespace JX::Shell {

class RunnerConfig;

/// One step of the start-up pipeline: asked whether it runs, then run until it reports completion once.
class RunnerBase : public engine::Component {
public:
    static void Describe(engine::Type<RunnerBase>& type);

    static constexpr std::string_view ClassName = "RunnerBase";

    // Whether the step runs at all in this start; asked on every start, reloads included.
    virtual bool ShouldRun(const RunnerConfig& runnerConfig) = 0;
    // Whether a reload of the starter scene passes the step over.
    virtual bool SkipForReload() const { return true; }

    // Keeps the callback and starts the step's work.
    void Run(std::function<void()> onComplete);
    // Ends the step: its clean-up, then the stored callback. Only the first call after a Run counts; a button
    // pressed twice must not advance the pipeline past steps that have not run yet.
    void CompleteRunner();
    // From Run until its CompleteRunner.
    bool IsRunning() const { return _isRunning; }

protected:
    virtual void OnRun() = 0;
    // Hides the step's page and lets go of its handlers.
    virtual void OnCompleteRunner() {}

private:
    std::function<void()> _complete;
    bool _isRunning = false;
};

} // namespace JX::Shell
