#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Type.h"

namespace MyGame::Tasks {

class TaskBase;

/// The saved progress of the current task, as a database row; no table of it exists yet.
struct TaskSaveData {
    static void Describe(engine::Type<TaskSaveData>& type);

    static constexpr const char* CurrentTaskType = "CurrentTask";

    // The primary key, one row a kind.
    std::string TaskType = CurrentTaskType;
    std::string CurrentTaskName;
    std::vector<std::uint8_t> Data;
};

/// Where task progress would be kept; the game keeps none yet, so a load answers none and an update does nothing.
class TaskSaveDataManager {
public:
    static std::optional<TaskSaveData> GetTaskSaveData() { return std::nullopt; }
    static void UpdateTaskSaveData(const TaskBase&) {}
};

} // namespace MyGame::Tasks
