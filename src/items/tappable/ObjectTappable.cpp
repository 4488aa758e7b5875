/*
 * Follows one finger from touch-down to release and raises events along the way. The receiver's
 * touch starts the tracking by storing finger, position and time, and the later handlers compare
 * against these. Touch-up comes from the input instance instead of the receiver, through a
 * subscription made at touch-down and dropped at release or destruction. The cooldown variant puts
 * a time gate in front of the same touch-down step.
 */
#include "items/tappable/ObjectTappable.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/helpers/RoutineExtensions.h"

namespace QV::Brel::Core {

void ObjectTappable::Describe(engine::Type<ObjectTappable>& type) {
    type.Field("_dragEventTriggerDistance", &ObjectTappable::_dragEventTriggerDistance)
        .Field("_alwaysSendTouchingEvent", &ObjectTappable::_alwaysSendTouchingEvent)
        .Field("_sortingSetting", &ObjectTappable::_sortingSetting);
}

void ObjectTappable::OnMade() {
    _inputReceiver = GetComponent<QVCommon::QVRaycastReceiver>();
    if (engine::Application::IsEditor()) _sortingSetting.CleanRedundantData();
}

void ObjectTappable::OnEnable() {
    Subscribe(true);
}

void ObjectTappable::OnDisable() {
    Subscribe(false);
}

// Removing before adding keeps a repeated call from registering a handler twice. The lambda has no
// method pointer to be removed by, so OnTouch is cleared by owner.
void ObjectTappable::Subscribe(bool on) {
    if (!_inputReceiver) return;
    _inputReceiver->OnTouchAndRelease.Remove(this, &ObjectTappable::HandleOnTouchAndRelease);
    _inputReceiver->OnTouching.Remove(this, &ObjectTappable::HandleOnTouching);
    _inputReceiver->OnTouch.RemoveAll(this);
    if (!on) return;
    _inputReceiver->OnTouchAndRelease.Add(this, &ObjectTappable::HandleOnTouchAndRelease);
    _inputReceiver->OnTouching.Add(this, &ObjectTappable::HandleOnTouching);
    // Through the virtual call, so that a derived gate runs first.
    _inputReceiver->OnTouch.Add(this, [this](QVCommon::QVRaycastHit hit) { HandleOnTouch(hit); });
}

void ObjectTappable::OnDestroy() {
    if (_input) _input->OnTouchUp.Remove(this, &ObjectTappable::HandleOnTouchUp);
}

void ObjectTappable::HandleOnTouch(QVCommon::QVRaycastHit hit) {
    TouchDown(hit);
}

void ObjectTappable::TouchDown(const QVCommon::QVRaycastHit& hit) {
    // While one finger is tracked, further fingers are ignored until it is released.
    if (_touchId != NoTouch || !hit.touch) return;
    _input = QVCommon::QVInput::Instance();
    _input->OnTouchUp.Remove(this, &ObjectTappable::HandleOnTouchUp);
    _input->OnTouchUp.Add(this, &ObjectTappable::HandleOnTouchUp);
    _hasTriggeredDrag = false;
    _touchId = hit.touch->fingerId;
    _touchPosition = hit.touch->touchPosition;
    _touchTime = engine::Time::GameTime();
    OnTouchDown.Raise(hit);
}

void ObjectTappable::HandleOnTouching(QVCommon::QVRaycastHit hit) {
    if (!hit.touch) return;
    bool tracked = hit.touch->fingerId == _touchId;
    if (_alwaysSendTouchingEvent) {
        if (tracked) OnTouchDragging.Raise(hit);
        return;
    }
    // In this mode the drag event comes at most once per touch. With a trigger distance of 20 and
    // a touch at (100, 100), a move to (112, 116) is exactly 20 away and stays quiet, while (115,
    // 120) is 25 away and raises it.
    if (_dragEventTriggerDistance < 0.0f || !tracked || _hasTriggeredDrag) return;
    if (engine::Vector2::Distance(hit.touch->touchPosition, _touchPosition) > _dragEventTriggerDistance) {
        _hasTriggeredDrag = true;
        OnTouchDragging.Raise(hit);
    }
}

void ObjectTappable::HandleOnTouchAndRelease(QVCommon::QVRaycastHit hit) {
    // A touch of exactly ReleaseTimeLimit still counts as a tap.
    if (engine::Time::GameTime() - _touchTime > ReleaseTimeLimit) return;
    OnTouchAndRelease.Raise(hit);
}

void ObjectTappable::HandleOnTouchUp(QVCommon::QVTouch& touch) {
    // The input instance also reports the release of other fingers, which must not end this touch.
    if (touch.fingerId != _touchId) return;
    if (_input) _input->OnTouchUp.Remove(this, &ObjectTappable::HandleOnTouchUp);
    // The tracking is reset before the event goes out, so a listener already reads NoTouch from
    // TrackedFinger() and a new touch can be accepted.
    _hasTriggeredDrag = false;
    _touchId = NoTouch;
    OnTouchUp.Raise(touch);
}

void ObjectTappableWithCD::Describe(engine::Type<ObjectTappableWithCD>& type) {
    type.Base<ObjectTappable>().Field("_cooldown", &ObjectTappableWithCD::_cooldown);
}

void ObjectTappableWithCD::HandleOnTouch(QVCommon::QVRaycastHit hit) {
    // The delayed re-arm dies when the object is deactivated; the elapsed time re-arms it in any case.
    if (!_isTappable && engine::Time::GameTime() - _cooldownStart >= _cooldown) _isTappable = true;
    // With a cooldown of 2 and a touch accepted at 10 s, one at 11 s is dropped and one at 12 s
    // passes, even if the delayed call never ran.
    if (!_isTappable) return;
    _cooldownStart = engine::Time::GameTime();
    // A cooldown of zero or less leaves the gate open and schedules nothing.
    if (_cooldown > 0.0f) {
        _isTappable = false;
        JX::FromBrel::Utils::RoutineExtensions::ExecuteDelay(*this, _cooldown, [this] { _isTappable = true; });
    }
    TouchDown(hit);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ObjectTappable)
ENGINE_REGISTER(QV::Brel::Core::ObjectTappableWithCD)
