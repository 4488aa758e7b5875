#pragma once

#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "farm/tasks/TaskSaveData.h"

namespace MyGame::Tasks {

/// Tracks one started task, shows its progress on the task panel and reports its completion once.
class ITaskAdapter : public engine::Object {
public:
    virtual void StartTask(std::function<void()> onCompleted, bool saveProgress) = 0;
    virtual TaskSaveData GetSaveData() const = 0;
    virtual void PauseTask() = 0;
    virtual bool HasCompleted() const = 0;
};

/// A guided goal, authored as a data asset; its adapter does the tracking.
class TaskBase : public engine::DataAsset {
public:
    static void Describe(engine::Type<TaskBase>& type);

    std::string TaskDescription;

    // Made on first use and kept with the task.
    virtual ITaskAdapter& TaskAdapter() = 0;
    // The asset's name: the last part of its resource path.
    std::string Name() const;
};

} // namespace MyGame::Tasks
