#include "shell/startup/RunnerBase.h"

#include "engine/reflect/Type.h"
#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

void RunnerBase::Describe(engine::Type<RunnerBase>& type) {
    type.Base<engine::Component>();
}

void RunnerBase::Run(std::function<void()> onComplete) {
    _complete = std::move(onComplete);
    _isRunning = true;
    OnRun();
}

void RunnerBase::CompleteRunner() {
    if (!_isRunning) {
        QV::Brel::Core::GameLogger::LogWarning(ClassName, Name() + " completed again; ignored", this);
        return;
    }
    _isRunning = false;
    OnCompleteRunner();
    // A copy: the callback starts the next step, which may end this scene and its steps with it.
    if (std::function<void()> complete = _complete) complete();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::RunnerBase)
