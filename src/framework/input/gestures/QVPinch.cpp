/*
 * Turns the changing distance between two tracked fingers into scale steps. The second touch-down
 * stores a first distance, and moves are compared with it until the threshold is reached. From
 * then on each move stores its step, and TriggerEvent reports it with the total scale.
 */
#include "framework/input/gestures/QVPinch.h"

#include <algorithm>
#include <cmath>

#include "framework/input/QVTouch.h"
#include "framework/input/gestures/QVGestureRecognizer.h"

namespace QVCommon {

QVPinch::QVPinch(float minScaleDistanceToRecognize) : minScaleDistance(minScaleDistanceToRecognize) {}

float QVPinch::DistanceBetweenTouches() const {
    float pixels = (trackedTouches[1]->touchPosition - trackedTouches[0]->touchPosition).Magnitude();
    // Needs two tracked fingers. The lower bound keeps the result above zero, since
    // initialDistance is later a divisor.
    return std::max(pixels, 0.0001f) / QVGestureRecognizer::ScreenPixelsPerCm();
}

void QVPinch::TouchDown(QVTouch& touch) {
    if (state != QVGestureState::Idle || trackedTouches.size() >= 2) return;
    trackedTouches.push_back(&touch);
    if (trackedTouches.size() == 2) firstDistance = DistanceBetweenTouches();
}

void QVPinch::Touching(QVTouch& touch) {
    if (!IsTracked(touch) || trackedTouches.size() != 2) return;
    float distance = DistanceBetweenTouches();
    if (state == QVGestureState::Idle) {
        if (std::fabs(distance - firstDistance) >= minScaleDistance) {
            deltaScale = 0.0f;
            // Scales count from here, not from the touch-down, so the threshold does not show as a
            // jump. Fingers landing 5 cm apart with a threshold of 0.5 start at 5.5; a move to 6.6
            // then gives a delta of 0.2 and an accumulated scale of 1.2.
            initialDistance = previousDistance = distance;
            state = QVGestureState::Began;
            OnPinchStart.Raise(QVPinchResult{0.0f, 1.0f});
        }
        return;
    }
    if (state == QVGestureState::Began || state == QVGestureState::RecognizedAndStillRecognizing) {
        deltaScale = (distance - previousDistance) / initialDistance;
        previousDistance = distance;
        SetState(QVGestureState::RecognizedAndStillRecognizing);
    }
}

void QVPinch::TriggerEvent() {
    pinchResult = {deltaScale, DistanceBetweenTouches() / initialDistance};
    OnPinch.Raise(pinchResult);
}

void QVPinch::TouchUp(QVTouch& touch) {
    if (!IsTracked(touch)) return;
    Untrack(touch);
    // Repeats the last reported result: with one finger untracked there is no distance left to
    // measure.
    if (IsRecognized()) OnPinchEnd.Raise(pinchResult);
    // The finger that stays is ready for a new pinch with the next second finger.
    if (trackedTouches.size() == 1)
        state = QVGestureState::Idle;
    else
        SetState(QVGestureState::FailedOrEnded);
}

void QVPinch::Reset() {
    QVGesture::Reset();
    trackedTouches.clear();
    firstDistance = previousDistance = deltaScale = initialDistance = 0.0f;
}

} // namespace QVCommon
