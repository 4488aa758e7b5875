/*
 * Recognises a set number of fingers held almost still. The clock starts when the last required
 * finger lands. Each touching event of a tracked finger then checks distance first and time
 * second, so the hold is recognised from an event, not from a timer.
 */
#include "framework/input/gestures/QVHold.h"

#include "engine/core/Time.h"
#include "framework/input/QVTouch.h"

namespace QVCommon {

QVHold::QVHold(int requiredNumberOfTouches, float minDurationToHold, float allowedDistanceToMove)
    : requiredTouches(requiredNumberOfTouches), minDuration(minDurationToHold), allowedDistance(allowedDistanceToMove) {
}

void QVHold::TouchDown(QVTouch& touch) {
    if (state != QVGestureState::Idle) return;
    trackedTouches.push_back(&touch);
    // With two fingers required, landings at 1.0 s and 1.4 s start the clock at 1.4; a third
    // finger is ignored, as the state is no longer Idle.
    if (static_cast<int>(trackedTouches.size()) == requiredTouches) {
        startTime = engine::Time::GameTime();
        state = QVGestureState::Began;
    }
}

void QVHold::Touching(QVTouch& touch) {
    if (!IsTracked(touch)) return;
    if (state != QVGestureState::Began && state != QVGestureState::RecognizedAndStillRecognizing) return;
    double now = engine::Time::GameTime();
    // Pixels, unlike the other gestures' centimetres.
    if ((touch.touchPosition - touch.startPosition).Magnitude() > allowedDistance) {
        // Raised before the state changes, and only for a recognised hold; a finger that strays
        // earlier ends it without this event.
        if (IsRecognized()) OnHoldEnd.Raise(static_cast<float>(now - startTime));
        SetState(QVGestureState::FailedOrEnded);
    } else if (state == QVGestureState::Began && now > startTime + minDuration) {
        SetState(QVGestureState::RecognizedAndStillRecognizing);
    }
}

void QVHold::TouchUp(QVTouch& touch) {
    if (!IsTracked(touch)) return;
    if (IsRecognized()) OnHoldEnd.Raise(static_cast<float>(engine::Time::GameTime() - startTime));
    SetState(QVGestureState::FailedOrEnded);
}

void QVHold::TriggerEvent() {
    OnHold.Raise(static_cast<float>(engine::Time::GameTime() - startTime));
}

void QVHold::Reset() {
    QVGesture::Reset();
    trackedTouches.clear();
}

} // namespace QVCommon
