/*
 * Keeps the current world task and forwards start and pause to its adapter.
 */
#include "farm/tasks/TaskManager.h"

#include "engine/reflect/Registry.h"
#include "farm/tasks/TaskBase.h"

namespace MyGame::Tasks {

void TaskManager::Describe(engine::Type<TaskManager>& type) {
    type.Base<engine::Component>();
}

void TaskManager::StartTask(engine::Asset<TaskBase> task, std::function<void()> onComplete) {
    _currentTask = std::move(task);
    // An empty task clears the current one and its callback is not run. The true asks the adapter
    // to save progress.
    if (_currentTask) _currentTask->TaskAdapter().StartTask(std::move(onComplete), true);
}

void TaskManager::PauseTask() {
    if (_currentTask) _currentTask->TaskAdapter().PauseTask();
}

} // namespace MyGame::Tasks

ENGINE_REGISTER(MyGame::Tasks::TaskManager)
