/*
 * Starts tasks for a sub-scene or for the world and reacts when they finish. A sub-scene holder
 * drives its task's adapter directly, while the world holder goes through TaskManager, whose
 * current task marks the place in the TaskLut order. Each completion callback there leads to
 * StartNextTask, which passes itself on as the next callback.
 */
#include "farm/tasks/TaskHolders.h"

#include "engine/reflect/Registry.h"
#include "farm/tasks/TaskBase.h"
#include "farm/tasks/TaskLut.h"
#include "farm/tasks/TaskManager.h"
#include "scene/kernel/GameLogger.h"

namespace MyGame::Tasks {

void SubSceneTaskHolder::Describe(engine::Type<SubSceneTaskHolder>& type) {
    type.Field("_targetTask", &SubSceneTaskHolder::_targetTask);
}

void SubSceneTaskHolder::StartTask() {
    // The false turns progress saving off for sub-scene tasks; TaskManager passes true.
    if (_targetTask) _targetTask->TaskAdapter().StartTask([this] { OnTaskCompletedHandler(); }, false);
}

void SubSceneTaskHolder::PauseTask() {
    if (_targetTask) _targetTask->TaskAdapter().PauseTask();
}

void SubSceneTaskHolder::OnTaskCompletedHandler() {
    QV::Brel::Core::GameLogger::Log("SubSceneTaskHolder", "task completed!", this);
    OnTaskCompleted.Raise();
}

void WorldTaskHolder::Describe(engine::Type<WorldTaskHolder>&) {}

void WorldTaskHolder::StartTask() {
    engine::Asset<TaskBase> task = GetCurrentTask();
    if (!task) return;
    // The callback is stored in the task's adapter, not in this holder, so it carries a Ref and
    // tests it before use.
    engine::Ref<WorldTaskHolder> self(this);
    TaskManager::Instance()->StartTask(std::move(task), [self] {
        if (self) self->StartNextTask();
    });
}

void WorldTaskHolder::PauseTask() {
    if (engine::Ref<TaskManager> manager = TaskManager::Instance()) manager->PauseTask();
}

engine::Asset<TaskBase> WorldTaskHolder::GetCurrentTask() const {
    const std::vector<engine::Asset<TaskBase>>& tasks = TaskLut::Instance().Tasks();
    if (std::optional<TaskSaveData> saved = TaskSaveDataManager::GetTaskSaveData()) {
        for (const engine::Asset<TaskBase>& task : tasks)
            if (task && task->Name() == saved->CurrentTaskName) return task;
        // A saved name that is not in the table gives no task rather than the first one, so
        // StartTask then does nothing.
        return {};
    }
    return tasks.empty() ? engine::Asset<TaskBase>() : tasks.front();
}

void WorldTaskHolder::StartNextTask() {
    engine::Ref<TaskManager> manager = TaskManager::Instance();
    if (!manager || !manager->CurrentTask()) return;
    // The lookup needs the finished task's name, so it comes before StartTask replaces the current
    // task. With A, B, C, finishing A starts B; after C there is no next and C stays current.
    engine::Asset<TaskBase> next = TaskLut::Instance().GetNextTask(manager->CurrentTask()->Name());
    if (!next) return;
    engine::Ref<WorldTaskHolder> self(this);
    manager->StartTask(std::move(next), [self] {
        if (self) self->StartNextTask();
    });
}

} // namespace MyGame::Tasks

ENGINE_REGISTER(MyGame::Tasks::SubSceneTaskHolder)
ENGINE_REGISTER(MyGame::Tasks::WorldTaskHolder)
