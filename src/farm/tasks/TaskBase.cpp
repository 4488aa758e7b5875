/*
 * Names task assets by their path and registers the fields that tasks and their save rows expose
 * to reflection.
 */
#include "farm/tasks/TaskBase.h"

#include "engine/reflect/Registry.h"

namespace MyGame::Tasks {

void TaskBase::Describe(engine::Type<TaskBase>& type) {
    type.Base<engine::DataAsset>().Field("TaskDescription", &TaskBase::TaskDescription);
}

std::string TaskBase::Name() const {
    // "Tasks/Farm/Wheat" gives "Wheat", and a path without a slash is returned whole. Saved
    // progress and TaskLut look tasks up by this name.
    const std::string& path = ResourcePath();
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void TaskSaveData::Describe(engine::Type<TaskSaveData>& type) {
    type.Field("TaskType", &TaskSaveData::TaskType)
        .Field("CurrentTaskName", &TaskSaveData::CurrentTaskName)
        .Field("Data", &TaskSaveData::Data);
}

} // namespace MyGame::Tasks

ENGINE_REGISTER(MyGame::Tasks::TaskBase)
ENGINE_REGISTER(MyGame::Tasks::TaskSaveData)
