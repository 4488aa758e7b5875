/*
 * Declares the scene singleton that remembers which world task is running, so that WorldTaskHolder
 * can find the next one from it.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Resources.h"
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

    void StartTask(engine::Asset<TaskBase> task, std::function<void()> onComplete);
    void PauseTask();
    void SaveTaskProgress() {}
    // Empty until the first start. It still answers the same task after a pause or a finish, which
    // StartNextTask relies on.
    const engine::Asset<TaskBase>& CurrentTask() const { return _currentTask; }

private:
    engine::Asset<TaskBase> _currentTask;
};

} // namespace MyGame::Tasks
