/*
 * Completes a task whose key is among the finished events, once the player taps the panel. The
 * adapter listens to two sources from StartTask until it finishes or pauses: panel taps and
 * "FinishKey" messages. Whether the key is done is read from FinishedEventManager, not kept here.
 */
#include "farm/tasks/TaskFinishKey.h"

#include "engine/reflect/Registry.h"
#include "engine/vector/VectorSprite.h"
#include "farm/tasks/TaskMessageCenter.h"
#include "farm/tasks/UITaskView.h"

namespace MyGame::Tasks {

void TaskFinishKey::Describe(engine::Type<TaskFinishKey>& type) {
    type.Base<TaskBase>().Field("_taskKeyID", &TaskFinishKey::_taskKeyID).Field("_navKey", &TaskFinishKey::_navKey);
}

ITaskAdapter& TaskFinishKey::TaskAdapter() {
    if (!_taskAdapter) _taskAdapter = std::make_unique<TaskFinishKeyAdapter>(*this);
    return *_taskAdapter;
}

TaskFinishKeyAdapter::~TaskFinishKeyAdapter() {
    Unsubscribe();
}

void TaskFinishKeyAdapter::Unsubscribe() {
    if (UITaskView::HasInstance())
        if (engine::Ref<UITaskView> view = UITaskView::Instance())
            view->OnClicked.Remove(this, &TaskFinishKeyAdapter::OnTaskUIClicked);
    // Both subscriptions end together, and the receiver and method must match those given to
    // AddReceiver. The destructor calls this too, so the message centre, which lives as long as
    // the program, keeps no pointer to a dead adapter.
    TaskMessageCenter::Ins().RemoveReceiver(TaskMessageCenter::FinishKey, this, &TaskFinishKeyAdapter::CheckTaskKeyId);
}

void TaskFinishKeyAdapter::StartTask(std::function<void()> onCompleted, bool saveProgress) {
    _shouldSaveProgress = saveProgress;
    OnComplete = std::move(onCompleted);
    if (engine::Ref<UITaskView> view = UITaskView::Instance())
        view->OnClicked.Add(this, &TaskFinishKeyAdapter::OnTaskUIClicked);
    TaskMessageCenter::Ins().AddReceiver(TaskMessageCenter::FinishKey, this, &TaskFinishKeyAdapter::CheckTaskKeyId);
    UpdateTaskUI();
}

void TaskFinishKeyAdapter::UpdateTaskUI() {
    // The keyed task has no panel of its own yet; asking keeps the question in one place.
    (void)HasCompleted();
}

void TaskFinishKeyAdapter::CheckTaskKeyId(std::string taskKeyID) {
    if (taskKeyID == _targetTask->TaskKeyID()) UpdateTaskUI();
}

bool TaskFinishKeyAdapter::HasCompleted() const {
    // An event finished before the task started counts as well, since the record is asked and not
    // the message.
    return FinishedEventManager::HasFinished(_targetTask->TaskKeyID());
}

void TaskFinishKeyAdapter::OnTaskUIClicked() {
    if (HasCompleted()) FinishTask();
}

void TaskFinishKeyAdapter::FinishTask() {
    Unsubscribe();
    // The callback is moved out first, so a restart from within it can set a new OnComplete
    // without that being wiped afterwards.
    if (std::function<void()> done = std::exchange(OnComplete, nullptr)) done();
}

void TaskFinishKeyAdapter::PauseTask() {
    Unsubscribe();
    OnComplete = nullptr;
}

TaskSaveData TaskFinishKeyAdapter::GetSaveData() const {
    TaskSaveData data;
    data.CurrentTaskName = _targetTask->Name();
    return data;
}

} // namespace MyGame::Tasks

ENGINE_REGISTER(MyGame::Tasks::TaskFinishKey)
