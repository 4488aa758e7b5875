#pragma once

#include <functional>
#include <memory>

#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace MyGame::Tasks {

class TaskBase;
class TaskManager;

/// The scene's current world task.
class TaskManager
    : public JX::FromBrel::Utils::SingleBehaviour<TaskManager,
                                                  JX::FromBrel::Utils::InSceneAutoCreateSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<TaskManager>& type);

    void StartTask(std::shared_ptr<TaskBase> task, std::function<void()> onComplete);
    void PauseTask();
    void SaveTaskProgress() {}
    const std::shared_ptr<TaskBase>& CurrentTask() const { return _currentTask; }

private:
    std::shared_ptr<TaskBase> _currentTask;
};

} // namespace MyGame::Tasks
