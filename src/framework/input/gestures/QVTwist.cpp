/*
 * Follows the angle of the line between two fingers and reports how it turns. The second
 * touch-down either starts the twist or stores a first angle to compare moves with. Once started,
 * each move stores the step since the previous angle, and TriggerEvent adds the turn since the
 * start.
 */
#include "framework/input/gestures/QVTwist.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "framework/helpers/Vector3Helper.h"
#include "framework/input/QVTouch.h"

namespace QVCommon {

QVTwist::QVTwist(float minRotationToStart) : minRotation(minRotationToStart) {}

float QVTwist::AngleBetweenFingers() const {
    // The screen plane's axis points into the screen.
    return Vector3Helper::GetAngleInPlane(trackedTouches[1]->touchPosition - trackedTouches[0]->touchPosition,
                                          {0.0f, 1.0f}, {0.0f, 0.0f, -1.0f});
}

// The reference is the angle at the start, not at the touch-down: with a minimum of 10, fingers
// landing at 0 and starting at 12 have turned by 8 when they reach 20. Clearing twistResult keeps
// values of an earlier twist out of this one.
void QVTwist::Start() {
    deltaRotation = 0.0f;
    initialRotation = previousRotation = AngleBetweenFingers();
    state = QVGestureState::Began;
    twistResult = {0.0f, 0.0f};
    OnTwistStart.Raise(QVTwistResult{0.0f, 0.0f});
}

void QVTwist::TouchDown(QVTouch& touch) {
    if (state != QVGestureState::Idle || trackedTouches.size() >= 2) return;
    trackedTouches.push_back(&touch);
    if (trackedTouches.size() != 2) return;
    // The test in Touching is strictly greater, so without this branch a minimum of 0 would still
    // wait for some turn.
    if (minRotation == 0.0f)
        Start();
    else
        firstRotation = AngleBetweenFingers();
}

void QVTwist::Touching(QVTouch& touch) {
    if (!IsTracked(touch)) return;
    if (state == QVGestureState::Idle && trackedTouches.size() == 2 &&
        std::fabs(engine::Mathf::DeltaAngle(AngleBetweenFingers(), firstRotation)) > minRotation)
        Start();
    // Not an else: the move that starts the twist also reports a first step, which is 0 because
    // Start has just stored the same angle.
    if (state == QVGestureState::Began || state == QVGestureState::RecognizedAndStillRecognizing) {
        float angle = AngleBetweenFingers();
        deltaRotation = engine::Mathf::DeltaAngle(angle, previousRotation);
        previousRotation = angle;
        SetState(QVGestureState::RecognizedAndStillRecognizing);
    }
}

void QVTwist::TriggerEvent() {
    twistResult = {deltaRotation, engine::Mathf::DeltaAngle(AngleBetweenFingers(), initialRotation)};
    OnTwist.Raise(twistResult);
}

void QVTwist::TouchUp(QVTouch& touch) {
    if (!IsTracked(touch)) return;
    Untrack(touch);
    // Carries the last reported result, as the angle cannot be measured with one finger untracked.
    if (IsRecognized()) OnTwistEnd.Raise(twistResult);
    // Back to Idle, so that TouchDown accepts a new second finger to pair with the one still down.
    if (trackedTouches.size() == 1)
        state = QVGestureState::Idle;
    else
        SetState(QVGestureState::FailedOrEnded);
}

void QVTwist::Reset() {
    QVGesture::Reset();
    trackedTouches.clear();
    firstRotation = initialRotation = deltaRotation = previousRotation = 0.0f;
}

} // namespace QVCommon
