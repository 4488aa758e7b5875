/*
 * Turns the engine's touches into pooled QVTouch records and reports their life through events.
 * While input is enabled, OnUpdate passes each engine touch to HandleTouch, which looks up the
 * record by finger id or takes one for a new finger, then raises the matching event. A record
 * moves from _touchPool to _touchList at touch-down and leaves the list after the touch-up
 * handlers, so a pointer to it stands for that finger only until then. Pausing and disabling end
 * the live touches by the same route as a lifted finger.
 */
#include "framework/input/QVInput.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace QVCommon {

using engine::TouchPhase;
using engine::Vector2;

namespace {
// Touch reading comes before every other update: drags and cameras read the records in the same frame.
constexpr int ReadingOrder = -1000;

// Lets Touches return a reference even when there is no instance; the static vector outlives the
// call.
const std::vector<QVTouch*>& NoTouches() {
    static const std::vector<QVTouch*> none;
    return none;
}
} // namespace

void QVInput::Describe(engine::Type<QVInput>& type) {
    type.Order(ReadingOrder);
}

QVInput& QVInput::Instance() {
    if (QVInput* input = _instance.Get()) return *input;
    engine::Entity& entity = engine::Entity::Create("QVInput");
    engine::SceneManager::KeepAcrossScenes(entity);
    QVInput& input = entity.AddComponent<QVInput>();
    input._records.reserve(MaximumTouchesCount);
    input._touchList.reserve(MaximumTouchesCount);
    input._touchPool.reserve(MaximumTouchesCount);
    // The pool holds plain pointers into _records, which owns the objects, so both are filled
    // together.
    for (int i = 0; i < MaximumTouchesCount; ++i) {
        input._records.push_back(std::make_unique<QVTouch>());
        input._touchPool.push_back(input._records.back().get());
    }
    _instance = engine::Ref<QVInput>(&input);
    _initialized = true;
    return input;
}

// The reference follows the live list, which changes as touches begin and end. Code whose loop may
// cause either must walk a copy, as EndAllTouches does.
const std::vector<QVTouch*>& QVInput::Touches() {
    QVInput* input = _instance.Get();
    return input ? input->_touchList : NoTouches();
}

int QVInput::TouchCount() {
    return static_cast<int>(Touches().size());
}

QVTouch* QVInput::GetTouch(int fingerId) {
    QVInput* input = _instance.Get();
    return input ? input->FindTouchByFingerID(fingerId) : nullptr;
}

bool QVInput::IsEnding(const QVTouch& touch) {
    QVInput* input = _instance.Get();
    return input && std::find(input->_ending.begin(), input->_ending.end(), &touch) != input->_ending.end();
}

void QVInput::EnableInput() {
    _enableInput = true;
}

void QVInput::DisableInput() {
    // Cleared before the touches end, so that a touch-up handler calling HandleFakeTouch can't
    // begin a new finger.
    _enableInput = false;
    EndAllTouches();
}

void QVInput::OnUpdate() {
    if (_enableInput) UpdateInputInfo();
}

// The flag is ignored: touches end whichever value is passed. A finger that stays down through
// this is then ignored until it reports Began again, because HandleTouch makes records only for
// that phase.
void QVInput::OnPause(bool) {
    EndAllTouches();
}

void QVInput::OnDestroy() {
    // Only the registered instance clears the reference; destroying another component of this type
    // leaves it in place.
    if (_instance.Get() == this) _instance.Reset();
}

void QVInput::UpdateInputInfo() {
    // A copy: a handler may feed or end fingers while the frame's touches are read.
    std::vector<engine::Touch> touches(engine::Input::Touches().begin(), engine::Input::Touches().end());
    for (const engine::Touch& touch : touches)
        HandleTouch(touch.fingerId, touch.phase, touch.position);
}

void QVInput::HandleFakeTouch(int fingerId, TouchPhase phase, Vector2 position, Vector2, float) {
    if (!_enableInput) return;
    HandleTouch(fingerId, phase, position);
}

void QVInput::HandleTouch(int fingerId, TouchPhase phase, Vector2 position) {
    bool overUi = engine::EventSystem::IsPointerOverUi(fingerId);
    QVTouch* record = FindTouchByFingerID(fingerId);
    if (phase == TouchPhase::Began && !record) {
        // A seventeenth finger stays untracked for its whole life.
        if (_touchList.size() >= MaximumTouchesCount) return;
        QVTouch& fresh = TakeRecord();
        fresh.Init(fingerId, TouchPhase::Began, position, {}, engine::Time::DeltaTime(), overUi, false);
        // Listed before the event is raised, so that handlers can already find the finger through
        // GetTouch or Touches.
        _touchList.push_back(&fresh);
        TriggerEvent(OnTouchDown, fresh);
        return;
    }
    // Later phases of a finger without a record are dropped, such as one that was refused at the
    // limit or ended early by DisableInput.
    if (!record) return;
    record->touchPhase = phase;
    // Must come before touchPosition is overwritten: from x = 100 to x = 110 the delta is 10, and
    // in the other order it would be 0.
    record->deltaPosition = position - record->touchPosition;
    record->touchPosition = position;
    record->deltaTime = engine::Time::DeltaTime();
    record->isOverUI = overUi;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        TriggerUntouched(*record);
    else
        TriggerEvent(OnTouching, *record);
}

void QVInput::UpdateTouchInfoWithMouse() {
    const engine::Touch* mouse = engine::Input::FindTouch(MouseFingerId);
    bool overUi = engine::EventSystem::IsPointerOverUi(MouseFingerId);
    if (mouse && mouse->phase == TouchPhase::Began) {
        // The same limit as for fingers: more than 15 live touches means all 16 places are taken.
        if (_touchList.size() > MaximumTouchesCount - 1) return;
        QVTouch& fresh = TakeRecord();
        fresh.Init(MouseFingerId, TouchPhase::Began, mouse->position, {}, engine::Time::DeltaTime(), overUi, false);
        _touchList.push_back(&fresh);
        TriggerEvent(OnTouchDown, fresh);
        return;
    }
    QVTouch* record = FindTouchByFingerID(MouseFingerId);
    if (!record) return;
    // Without a held button the host reports no mouse position; the last one stands.
    Vector2 position = mouse ? mouse->position : record->touchPosition;
    Vector2 delta = position - record->touchPosition;
    bool held = mouse && mouse->phase != TouchPhase::Ended && mouse->phase != TouchPhase::Canceled;
    if (!held) {
        record->touchPhase = TouchPhase::Ended;
        record->deltaPosition = delta;
        record->touchPosition = position;
        record->deltaTime = engine::Time::DeltaTime();
        record->isOverUI = overUi;
        TriggerUntouched(*record);
        return;
    }
    record->deltaPosition = delta;
    // Movement of one pixel or less counts as standing still: a delta of (1, 0) is Stationary, (1,
    // 1) with length 1.41 is Moved.
    record->touchPhase = delta.Magnitude() > 1.0f ? TouchPhase::Moved : TouchPhase::Stationary;
    record->touchPosition = position;
    record->deltaTime = engine::Time::DeltaTime();
    record->isOverUI = overUi;
    TriggerEvent(OnTouching, *record);
}

QVTouch* QVInput::FindTouchByFingerID(int fingerId) const {
    for (QVTouch* touch : _touchList)
        if (touch->fingerId == fingerId) return touch;
    return nullptr;
}

QVTouch& QVInput::TakeRecord() {
    if (!_touchPool.empty()) {
        // The record returned last is reused first, so a pointer kept after touch-up may soon
        // describe another finger.
        QVTouch* record = _touchPool.back();
        _touchPool.pop_back();
        return *record;
    }
    // An empty pool grows by one record. _records stores pointers, so its growth does not move the
    // records already handed out.
    _records.push_back(std::make_unique<QVTouch>());
    return *_records.back();
}

// The touch stays listed and keeps its data while the handlers run, and is removed only
// afterwards. The local guard takes it off _ending on every way out, including an exception;
// popping the last entry is right because nested endings finish in reverse order.
void QVInput::TriggerUntouched(QVTouch& touch) {
    _ending.push_back(&touch);
    struct Ended {
        std::vector<const QVTouch*>& ending;
        ~Ended() { ending.pop_back(); }
    } ended{_ending};
    TriggerEvent(OnTouchUp, touch);
    RemoveTouch(touch);
}

void QVInput::RemoveTouch(QVTouch& touch) {
    auto live = std::find(_touchList.begin(), _touchList.end(), &touch);
    // A handler may already have removed this touch; going on would put the same record into the
    // pool twice.
    if (live == _touchList.end()) return;
    _touchList.erase(live);
    touch.Reset();
    if (_touchPool.size() < MaximumTouchesCount) {
        _touchPool.push_back(&touch);
        return;
    }
    // With a full pool the record is destroyed here, so the reference must not be used after this
    // call.
    std::erase_if(_records, [&](const std::unique_ptr<QVTouch>& record) { return record.get() == &touch; });
}

void QVInput::EndAllTouches() {
    // The list shrinks as each touch ends; a handler may even end others.
    std::vector<QVTouch*> live = _touchList;
    for (QVTouch* touch : live)
        if (std::find(_touchList.begin(), _touchList.end(), touch) != _touchList.end()) TriggerUntouched(*touch);
    _touchList.clear();
}

void QVInput::TriggerEvent(engine::Event<QVTouch&>& event, QVTouch& touch) {
    if (!event.Empty()) event.Raise(touch);
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVInput)
