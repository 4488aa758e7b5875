#pragma once

#include <memory>
#include <string>

#include "farm/tasks/TaskBase.h"

namespace MyGame::Tasks {

class TaskFinishKey;

/// Waits for a keyed event to be finished; a tap on the panel then finishes the task.
class TaskFinishKeyAdapter : public ITaskAdapter {
public:
    explicit TaskFinishKeyAdapter(TaskFinishKey& task) : _targetTask(&task) {}
    ~TaskFinishKeyAdapter() override;

    void StartTask(std::function<void()> onCompleted, bool saveProgress) override;
    TaskSaveData GetSaveData() const override;
    void PauseTask() override;
    bool HasCompleted() const override;

    void UpdateTaskUI();
    void CheckTaskKeyId(std::string taskKeyID);
    void OnTaskUIClicked();
    void FinishTask();

private:
    void Unsubscribe();

    TaskFinishKey* _targetTask;
    bool _shouldSaveProgress = false;
    std::function<void()> OnComplete;
};

/// Finish the event of a key.
class TaskFinishKey : public TaskBase {
public:
    static void Describe(engine::Type<TaskFinishKey>& type);

    const std::string& TaskKeyID() const { return _taskKeyID; }
    ITaskAdapter& TaskAdapter() override;

    void Set(std::string taskKeyID) { _taskKeyID = std::move(taskKeyID); }

private:
    std::string _taskKeyID;
    std::string _navKey;
    std::unique_ptr<TaskFinishKeyAdapter> _taskAdapter;
};

} // namespace MyGame::Tasks
