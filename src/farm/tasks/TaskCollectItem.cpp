/*
 * Counts gathered items of one name and finishes the task on a tap of the panel. TaskCollectItem
 * holds the goal and owns the adapter, which points back to it. StartTask attaches the adapter to
 * the panel, OnGetItem raises the count, and a tap with the target met runs the callback.
 */
#include "farm/tasks/TaskCollectItem.h"

#include <algorithm>

#include "engine/reflect/Registry.h"
#include "engine/vector/VectorSprite.h"
#include "farm/tasks/UITaskView.h"

namespace MyGame::Tasks {

void TaskCollectItem::Describe(engine::Type<TaskCollectItem>& type) {
    type.Base<TaskBase>()
        .Field("_itemName", &TaskCollectItem::_itemName)
        .Field("_targetCount", &TaskCollectItem::_targetCount);
}

ITaskAdapter& TaskCollectItem::TaskAdapter() {
    if (!_taskAdapter) _taskAdapter = std::make_unique<TaskCollectItemAdapter>(*this);
    return *_taskAdapter;
}

TaskCollectItemAdapter::~TaskCollectItemAdapter() {
    Unsubscribe();
}

void TaskCollectItemAdapter::Unsubscribe() {
    // Instance() is asked for only when a view exists, so teardown does not request a panel just
    // to detach from it.
    if (UITaskView::HasInstance())
        if (engine::Ref<UITaskView> view = UITaskView::Instance())
            view->OnClicked.Remove(this, &TaskCollectItemAdapter::OnTaskUIClicked);
}

void TaskCollectItemAdapter::StartTask(std::function<void()> onCompleted, bool saveProgress) {
    _shouldSaveProgress = saveProgress;
    OnComplete = std::move(onCompleted);
    if (engine::Ref<UITaskView> view = UITaskView::Instance())
        view->OnClicked.Add(this, &TaskCollectItemAdapter::OnTaskUIClicked);
    if (std::optional<TaskSaveData> saved = TaskSaveDataManager::GetTaskSaveData()) LoadSaveData(*saved);
    UpdateTaskUI();
}

void TaskCollectItemAdapter::UpdateTaskUI() {
    const int target = _targetTask->TargetCount();
    // The stored count may pass the target: 4 of 5 plus 3 is kept as 7 but shown as 5/5. std::max
    // keeps the upper bound at 0 or more, as std::clamp needs.
    const int shown = std::clamp(_currentCount, 0, std::max(target, 0));
    engine::Ref<UITaskView> view = UITaskView::Instance();
    if (!view) return;
    // A target of 0 shows a full bar without dividing by zero, in line with HasCompleted, where 0
    // >= 0 holds.
    const float progress = target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 1.0f;
    view->UpdatePanel({}, progress, std::to_string(shown) + "/" + std::to_string(target),
                      HasCompleted() ? std::string(CompletedText) : _targetTask->TaskDescription);
}

void TaskCollectItemAdapter::OnGetItem(const std::string& itemName, int count) {
    if (itemName != _targetTask->ItemName() || HasCompleted()) return;
    _currentCount += count;
    if (_shouldSaveProgress) TaskSaveDataManager::UpdateTaskSaveData(*_targetTask);
    UpdateTaskUI();
}

bool TaskCollectItemAdapter::HasCompleted() const {
    return _currentCount >= _targetTask->TargetCount();
}

void TaskCollectItemAdapter::OnTaskUIClicked() {
    if (HasCompleted()) FinishTask();
}

void TaskCollectItemAdapter::FinishTask() {
    Unsubscribe();
    // OnComplete is emptied before the call, so it runs once per start and the callback may start
    // a task again.
    if (std::function<void()> done = std::exchange(OnComplete, nullptr)) done();
}

void TaskCollectItemAdapter::PauseTask() {
    Unsubscribe();
    // _currentCount stays: paused at 3 of 5, the task goes on from 3 once StartTask supplies a new
    // callback.
    OnComplete = nullptr;
}

TaskSaveData TaskCollectItemAdapter::GetSaveData() const {
    TaskSaveData data;
    data.CurrentTaskName = _targetTask->Name();
    return data;
}

} // namespace MyGame::Tasks

ENGINE_REGISTER(MyGame::Tasks::TaskCollectItem)
