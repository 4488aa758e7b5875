#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace MyGame::Tasks {

class TaskBase;

/// Starts and pauses the tasks of a place.
class TaskHolderBase : public engine::Component {
public:
    virtual void StartTask() = 0;
    virtual void PauseTask() = 0;
};

/// Runs one task of a sub-scene and tells when it is done.
class SubSceneTaskHolder : public TaskHolderBase {
public:
    static void Describe(engine::Type<SubSceneTaskHolder>& type);

    engine::Event<> OnTaskCompleted;

    void StartTask() override;
    void PauseTask() override;
    void SetTargetTask(engine::Asset<TaskBase> task) { _targetTask = std::move(task); }

private:
    void OnTaskCompletedHandler();

    engine::Asset<TaskBase> _targetTask;
};

/// Walks the task table in order through the scene's task manager: each finished task starts the next.
class WorldTaskHolder : public TaskHolderBase {
public:
    static void Describe(engine::Type<WorldTaskHolder>& type);

    void StartTask() override;
    void PauseTask() override;
    engine::Asset<TaskBase> GetCurrentTask() const;
    void StartNextTask();
};

} // namespace MyGame::Tasks
