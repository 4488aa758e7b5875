/*
 * Collects the path of one finger and decides whether it is a swipe. Every move and the final lift
 * add a point and test the whole path again. A swipe can therefore be recognised while the finger
 * is still down, and a path that does not qualify yet fails only at the lift. TriggerEvent reports
 * the result and clears the path for the next touch.
 */
#include "framework/input/gestures/QVSwipe.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/input/QVTouch.h"
#include "framework/input/gestures/QVGestureRecognizer.h"

namespace QVCommon {

namespace {
struct DirectionRange {
    float from, to;
    SwipeDirection direction;
};
// Over s = 360 - the angle of the swipe, anticlockwise from the right; the first match wins, else Right.
constexpr DirectionRange directionRanges[] = {
    {292.5f, 337.5f, SwipeDirection::UpRight},  {247.5f, 292.5f, SwipeDirection::Up},
    {202.5f, 247.5f, SwipeDirection::UpLeft},   {157.5f, 202.5f, SwipeDirection::Left},
    {112.5f, 157.5f, SwipeDirection::DownLeft}, {67.5f, 112.5f, SwipeDirection::Down},
    {22.5f, 67.5f, SwipeDirection::DownRight},
};
} // namespace

QVSwipe::QVSwipe(float minDistanceToSwipe, float maxTimeToSwipe)
    : minDistance(minDistanceToSwipe), maxTime(maxTimeToSwipe) {}

bool QVSwipe::IsAngleInRange(float angle, float referenceAngle, float delta) {
    return referenceAngle - delta <= angle && angle <= referenceAngle + delta;
}

void QVSwipe::TouchDown(QVTouch& touch) {
    // Further fingers are ignored while the first is being followed.
    if (state != QVGestureState::Idle) return;
    trackedTouches.push_back(&touch);
    touchPoints.push_back(touch.touchPosition);
    startTime = engine::Time::GameTime();
    state = QVGestureState::Began;
}

void QVSwipe::Touching(QVTouch& touch) {
    if (state != QVGestureState::Began || !IsTracked(touch)) return;
    touchPoints.push_back(touch.touchPosition);
    if (IsComplete()) SetState(QVGestureState::Recognized);
}

void QVSwipe::TouchUp(QVTouch& touch) {
    if (state != QVGestureState::Began || !IsTracked(touch)) return;
    touchPoints.push_back(touch.touchPosition);
    SetState(IsComplete() ? QVGestureState::Recognized : QVGestureState::FailedOrEnded);
}

bool QVSwipe::IsComplete() {
    double elapsed = engine::Time::GameTime() - startTime;
    if (maxTime > 0.0f && elapsed > maxTime) return false;
    if (touchPoints.size() < 2) return false;
    float path = 0.0f;
    for (size_t i = 1; i < touchPoints.size(); ++i)
        path += (touchPoints[i] - touchPoints[i - 1]).Magnitude();
    engine::Vector2 line = touchPoints.back() - touchPoints.front();
    float straight = line.Magnitude();
    // Rejects curved or wavering paths: for end points 100 pixels apart, a path of 105 passes and
    // one of 120 does not.
    if (path > trueSwipeRatio * straight) return false;
    if (QVGestureRecognizer::ScreenPixelsToCM(straight) < minDistance) return false;

    // Speed is taken over the path travelled, while the minimum distance is tested on the straight
    // line.
    swipeVelocity = static_cast<float>(QVGestureRecognizer::ScreenPixelsToCM(path) / elapsed);
    engine::Vector2 direction = line.Normalized();
    float angle = std::atan2(direction.y, direction.x) * (180.0f / 3.14159265358979f);
    if (angle < 0.0f) angle += 360.0f;
    // The table is read with the mirrored angle: a direction of (0, 1) has angle 90, so s is 270,
    // which is Up. A direction of (1, 0) gives s = 360, matches no range and stays Right.
    float s = 360.0f - angle;
    swipeDirection = SwipeDirection::Right;
    // Neighbouring ranges share their borders, so order decides there: 292.5 is UpRight, not Up.
    for (const DirectionRange& range : directionRanges)
        if (range.from <= s && s <= range.to) {
            swipeDirection = range.direction;
            break;
        }
    return true;
}

void QVSwipe::TriggerEvent() {
    // The result reads its end points from touchPoints, so it must be built before Reset empties
    // them.
    OnSwipe.Raise(QVSwipeResult{swipeDirection, swipeVelocity, StartPoint(), EndPoint()});
    Reset();
}

void QVSwipe::Reset() {
    QVGesture::Reset();
    trackedTouches.clear();
    touchPoints.clear();
}

} // namespace QVCommon
