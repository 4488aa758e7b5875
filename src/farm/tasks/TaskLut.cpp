/*
 * Finds the successor of a task by name in the ordered table, which is how the world chain moves
 * on.
 */
#include "farm/tasks/TaskLut.h"

#include "engine/reflect/Registry.h"
#include "scene/kernel/GameLogger.h"

namespace MyGame::Tasks {

void TaskLut::Describe(engine::Type<TaskLut>& type) {
    type.Base<engine::DataAsset>()
        .Field("_tasks", &TaskLut::_tasks)
        .Field("_taskFinishKeyDictionary", &TaskLut::_taskFinishKeyDictionary);
}

engine::Asset<TaskBase> TaskLut::GetNextTask(std::string_view currentTaskName) const {
    const std::string name(currentTaskName);
    for (size_t i = 0; i < _tasks.size(); ++i) {
        // The first match wins, so names must be unique: with A, B, A, C the walk goes A, B, A, B
        // and does not reach C.
        if (!_tasks[i] || _tasks[i]->Name() != name) continue;
        if (i + 1 < _tasks.size()) return _tasks[i + 1];
        QV::Brel::Core::GameLogger::LogError(ClassName, "Task " + name + " is the last task");
        return {};
    }
    QV::Brel::Core::GameLogger::LogError(ClassName, "Task " + name + " not found");
    return {};
}

} // namespace MyGame::Tasks

ENGINE_REGISTER(MyGame::Tasks::TaskLut)
