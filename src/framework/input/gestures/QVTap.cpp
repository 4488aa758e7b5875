/*
 * Counts finger lifts until the required number of taps is reached. One clock, started at the
 * first touch-down, covers the whole series, and the state stays Began between taps. A late tap or
 * a tracked finger that travels too far fails it.
 */
#include "framework/input/gestures/QVTap.h"

#include "engine/core/Time.h"
#include "framework/input/QVTouch.h"
#include "framework/input/gestures/QVGestureRecognizer.h"

namespace QVCommon {

QVTap::QVTap(int requiredNumberOfTaps, float maxDurationOfTap, float maxDistanceOfTouch)
    : requiredTaps(requiredNumberOfTaps), maxDuration(maxDurationOfTap), maxDistance(maxDistanceOfTouch) {}

void QVTap::TouchDown(QVTouch& touch) {
    double now = engine::Time::GameTime();
    if (state == QVGestureState::Idle) {
        trackedTouches.push_back(&touch);
        startTime = now;
        state = QVGestureState::Began;
    } else if (state == QVGestureState::Began) {
        // Between taps, a touch-down after the limit fails the series at once, without waiting for
        // the lift.
        if (now > startTime + maxDuration && tapCount > 0 && tapCount < requiredTaps)
            SetState(QVGestureState::FailedOrEnded);
    }
}

void QVTap::Touching(QVTouch& touch) {
    if (!IsTracked(touch)) return;
    float travelled = QVGestureRecognizer::ScreenPixelsToCM((touch.touchPosition - touch.startPosition).Magnitude());
    if (travelled > maxDistance) SetState(QVGestureState::FailedOrEnded);
}

void QVTap::TouchUp(QVTouch&) {
    double now = engine::Time::GameTime();
    // The clock is not restarted per tap: with two taps in 0.5 s and a first touch-down at 0,
    // lifts at 0.1 and 0.4 succeed, but a second lift at 0.6 fails.
    if (state == QVGestureState::Began && now <= startTime + maxDuration) {
        if (++tapCount == requiredTaps) SetState(QVGestureState::Recognized);
        return;
    }
    SetState(QVGestureState::FailedOrEnded);
}

void QVTap::TriggerEvent() {
    OnTap.Raise(requiredTaps);
    Reset();
}

void QVTap::Reset() {
    QVGesture::Reset();
    tapCount = 0;
    trackedTouches.clear();
}

} // namespace QVCommon
