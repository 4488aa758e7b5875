/*
 * Measures how far one finger turns by summing the signed angles between its successive steps.
 * TouchDown adopts a finger, Touching adds each turn and decides when the gesture starts, and
 * TouchUp resets everything for the next finger. Once started, each update goes through SetState,
 * which calls TriggerEvent and so raises OnRotate.
 */
#include "framework/input/gestures/QVFingerRotate.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/helpers/Vector3Helper.h"
#include "framework/input/QVTouch.h"
#include "framework/input/gestures/QVGestureRecognizer.h"

namespace QVCommon {

namespace {
constexpr float ZeroStep = 0.00001f;

// Degrees per second; nothing has turned yet when no time has passed.
float Rate(float angle, double seconds) {
    // The guard also covers a result taken at the very moment startTime was set.
    return seconds > 0.0 ? static_cast<float>(angle / seconds) : 0.0f;
}
} // namespace

QVFingerRotate::QVFingerRotate(float minimumFingerDistance, float minAngleToStart, float minVelocityToStart,
                               std::optional<RotateDirection> allowedRotateDirection)
    : minDistance(minimumFingerDistance), minAngle(minAngleToStart), minVelocity(minVelocityToStart),
      allowedDirection(allowedRotateDirection) {}

float QVFingerRotate::GetAngleBetweenVectors(engine::Vector2 lastToCurrent, engine::Vector2 currentToTouch) {
    // A step without length has no direction; it turns nothing (the plain angle would count it as 90 degrees).
    if (lastToCurrent.Magnitude() < ZeroStep || currentToTouch.Magnitude() < ZeroStep) return 0.0f;
    // The screen plane's axis points into the screen.
    return Vector3Helper::GetAngleInPlane(lastToCurrent, currentToTouch, {0.0f, 0.0f, -1.0f});
}

void QVFingerRotate::TouchDown(QVTouch& touch) {
    if (state != QVGestureState::Idle || !trackedTouches.empty()) return;
    trackedTouches.push_back(&touch);
    // Both points start equal, so the first movement has no earlier step to compare with and turns
    // nothing; an angle needs two movements.
    lastPosition = currentPosition = touch.touchPosition;
    startTime = engine::Time::GameTime();
    // With no thresholds the gesture begins at once; the start test in Touching uses strict
    // comparisons and would still demand movement.
    if (minDistance == 0.0f && minAngle == 0.0f && minVelocity == 0.0f) state = QVGestureState::Began;
}

void QVFingerRotate::Touching(QVTouch& touch) {
    if (!IsTracked(touch)) return;
    double now = engine::Time::GameTime();
    // Compares the previous step with the new one. Points (0, 0), (10, 0), (10, -10) give steps
    // (10, 0) and (0, -10), a clockwise turn of 90.
    deltaAngle = GetAngleBetweenVectors(currentPosition - lastPosition, touch.touchPosition - currentPosition);
    if (allowedDirection == RotateDirection::Right && deltaAngle < 0.0f) deltaAngle = 0.0f;
    // Left turns are kept as positive amounts: a step of -30 adds 30, a step of 30 adds nothing.
    if (allowedDirection == RotateDirection::Left) deltaAngle = deltaAngle > 0.0f ? 0.0f : std::fabs(deltaAngle);
    accumulatedAngle += deltaAngle;

    // The steps advance at every update, so that the start test measures the path the finger really turned.
    auto advance = [&] {
        lastPosition = currentPosition;
        currentPosition = touch.touchPosition;
    };
    if (state == QVGestureState::Idle) {
        // Straight distance from the starting point, not path length: it shrinks again when the
        // finger circles back.
        float travelled =
            QVGestureRecognizer::ScreenPixelsToCM((touch.touchPosition - touch.startPosition).Magnitude());
        bool starts = travelled > minDistance && std::fabs(accumulatedAngle) > minAngle &&
                      Rate(accumulatedAngle, now - startTime) > minVelocity;
        if (!starts) {
            advance();
            return;
        }
        startTime = now;
        state = QVGestureState::Began;
    }
    if (state == QVGestureState::Began || state == QVGestureState::RecognizedAndStillRecognizing) {
        // Raises OnRotate before the points advance, so its handlers still see the positions from
        // before this step.
        SetState(QVGestureState::RecognizedAndStillRecognizing);
        advance();
        fingerRotateResult = Result();
        OnRotateStart.Raise(fingerRotateResult);
    }
}

QVFingerRotateResult QVFingerRotate::Result() const {
    // The rate is an average since startTime, not the speed of this step: 90 degrees in 0.5
    // seconds gives 180.
    return {deltaAngle > 0.0f ? RotateDirection::Right : RotateDirection::Left,
            Rate(accumulatedAngle, engine::Time::GameTime() - startTime), deltaAngle, accumulatedAngle};
}

void QVFingerRotate::TriggerEvent() {
    fingerRotateResult = Result();
    OnRotate.Raise(fingerRotateResult);
}

void QVFingerRotate::TouchUp(QVTouch& touch) {
    if (!IsTracked(touch)) return;
    Untrack(touch);
    // Ends in Reset, so the state is Idle again when this returns.
    SetState(QVGestureState::FailedOrEnded);
}

void QVFingerRotate::Reset() {
    QVGesture::Reset();
    // The base class resets only the state, but TouchDown also requires an empty list before it
    // accepts a finger.
    trackedTouches.clear();
    accumulatedAngle = deltaAngle = 0.0f;
}

} // namespace QVCommon
