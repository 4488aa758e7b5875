#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "farm/tasks/TaskBase.h"
#include "framework/kernel/SingleDataAsset.h"

namespace MyGame::Tasks {

/// The ordered list of tasks that the world chain walks.
class TaskLut : public JX::FromBrel::Utils::SingleDataAsset<TaskLut> {
public:
    static void Describe(engine::Type<TaskLut>& type);

    static constexpr std::string_view ClassName = "TaskLut";

    const std::vector<engine::Asset<TaskBase>>& Tasks() const { return _tasks; }
    std::vector<engine::Asset<TaskBase>>& MutableTasks() { return _tasks; }
    // The task after the first one of that name; none, logged, after the last or for an unknown name.
    engine::Asset<TaskBase> GetNextTask(std::string_view currentTaskName) const;

private:
    std::vector<engine::Asset<TaskBase>> _tasks;
    engine::OrderedMap<std::string> _taskFinishKeyDictionary;
};

} // namespace MyGame::Tasks
