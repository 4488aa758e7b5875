/*
 * Drives the start-up steps as a chain of callbacks. OnMade copies the listed steps into a queue,
 * OnStart takes the first, and each completion takes the next. TryExecuteRunner loops past missing
 * and unwanted steps but returns once it has run one, leaving the rest to that step's
 * CompleteRunner.
 */
#include "shell/startup/CoreStarter.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"
#include "framework/kernel/Lg.h"
#include "scene/kernel/GameLogger.h"
#include "shell/startup/StarterVersionInfoLogger.h"
#include "shell/startup/UIProgressBar.h"

namespace JX::Shell {

void CoreStarter::Describe(engine::Type<CoreStarter>& type) {
    type.Base<engine::Component>()
        .Field("_runners", &CoreStarter::_runners)
        .Field("_uiProgressBar", &CoreStarter::_uiProgressBar)
        .Field("_starterVersionInfoLogger", &CoreStarter::_starterVersionInfoLogger)
        .Field("_runnerConfig", &CoreStarter::_runnerConfig);
}

void CoreStarter::OnMade() {
    _runnerQueue.assign(_runners.begin(), _runners.end());
    // Every listed step takes its share, also those that will be passed over.
    if (!_runners.empty()) _progressDeltaPerRunner = 100.0f / static_cast<float>(_runners.size());
}

void CoreStarter::OnStart() {
    if (_starterVersionInfoLogger) _starterVersionInfoLogger->ShowVersionInfo();
    TryExecuteRunner();
}

const RunnerConfig& CoreStarter::Config() const {
    // Static, so the returned reference stays valid; without a config asset every switch reads as
    // off.
    static const RunnerConfig allOff;
    return _runnerConfig ? *_runnerConfig : allOff;
}

void CoreStarter::TryExecuteRunner() {
    while (true) {
        // Raised before the queue is looked at: the call that finds it empty takes the target past 100.
        _currentProgress += _progressDeltaPerRunner;
        // With four listed steps the target is 25 when the first is taken, 100 when the fourth is
        // taken and 125 once the queue is empty.
        if (_uiProgressBar) _uiProgressBar->SetAchievedProgress(_currentProgress);
        if (_runnerQueue.empty()) {
            _current.Reset();
            return;
        }
        engine::Ref<RunnerBase> next = _runnerQueue.front();
        // Taken out before it runs: a step that completes inside Run enters this method again and
        // must find its successor in front.
        _runnerQueue.pop_front();
        RunnerBase* runner = next.Get();
        if (!runner) {
            QV::Brel::Core::GameLogger::LogError(ClassName, "A start-up step in the list is missing", this);
            continue;
        }
        bool shouldRun = runner->ShouldRun(Config());
        // SkipForReload answers true unless overridden, so a reload runs just the steps that opt
        // in and also pass ShouldRun.
        if (!shouldRun || (IsReloading && runner->SkipForReload())) {
            FromBrel::Utils::Lg::Log(
                fmt::format("<color={}>SkipRunner ▶</color>: {}", SkipRunningColor, runner->Name()),
                &runner->GetEntity());
            continue;
        }
        FromBrel::Utils::Lg::Log(fmt::format("<color={}>▼ Running</color>: {}", LogRunningColor, runner->Name()),
                                 &runner->GetEntity());
        _stopwatch.Reset();
        _stopwatch.Start();
        // Set before Run, because a step that completes at once moves this on in the nested call;
        // set afterwards, it would bring back a finished step.
        _current = next;
        engine::Ref<CoreStarter> self(this);
        // Completion may come much later, so the callback looks both objects up again and does
        // nothing if either is gone.
        runner->Run([self, next] {
            if (CoreStarter* starter = self.Get())
                if (RunnerBase* done = next.Get()) starter->OnRunnerCompleted(*done);
        });
        return;
    }
}

void CoreStarter::OnRunnerCompleted(RunnerBase& runner) {
    _stopwatch.Stop();
    FromBrel::Utils::Lg::Log(fmt::format("<color={0}>▲ Complete</color>: {1},cost: <color={0}>{2}ms</color>",
                                         LogCompleteColor, runner.Name(), _stopwatch.ElapsedMilliseconds()),
                             &runner.GetEntity());
    TryExecuteRunner();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::CoreStarter)
