#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "farm/tasks/TaskBase.h"

namespace MyGame::Tasks {

class TaskCollectItem;

/// Counts the items of one kind the player gets until the target is reached; a tap on the panel then finishes it.
class TaskCollectItemAdapter : public ITaskAdapter {
public:
    static constexpr const char* CompletedText = "完成了";

    explicit TaskCollectItemAdapter(TaskCollectItem& task) : _targetTask(&task) {}
    ~TaskCollectItemAdapter() override;

    void StartTask(std::function<void()> onCompleted, bool saveProgress) override;
    TaskSaveData GetSaveData() const override;
    void PauseTask() override;
    bool HasCompleted() const override;

    void LoadSaveData(const TaskSaveData&) {}
    void UpdateTaskUI();
    void OnGetItem(const std::string& itemName, int count);
    void OnTaskUIClicked();
    void FinishTask();
    int CurrentCount() const { return _currentCount; }

private:
    void Unsubscribe();

    TaskCollectItem* _targetTask;
    bool _shouldSaveProgress = false;
    int _currentCount = 0;
    std::function<void()> OnComplete;
};

/// Collect so many of an item.
class TaskCollectItem : public TaskBase {
public:
    static void Describe(engine::Type<TaskCollectItem>& type);

    const std::string& ItemName() const { return _itemName; }
    int TargetCount() const { return _targetCount; }
    ITaskAdapter& TaskAdapter() override;

    // For tasks built in code.
    void Set(std::string itemName, int targetCount) {
        _itemName = std::move(itemName);
        _targetCount = targetCount;
    }

private:
    std::string _itemName;
    int _targetCount = 0;
    std::unique_ptr<TaskCollectItemAdapter> _taskAdapter;
};

} // namespace MyGame::Tasks
