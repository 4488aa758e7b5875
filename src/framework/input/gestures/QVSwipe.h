#pragma once

#include <vector>

#include "framework/input/gestures/QVGesture.h"
#include "framework/input/gestures/QVGestureResults.h"

namespace QVCommon {

/// One finger flicked along a nearly straight path, far enough and quickly enough.
class QVSwipe : public QVGesture {
public:
    // Centimetres, and seconds (0 or less: no limit).
    QVSwipe(float minDistanceToSwipe, float maxTimeToSwipe);

    engine::Event<QVSwipeResult> OnSwipe;

    float minDistance;
    float maxTime;
    // How much longer than the straight line the path may be.
    static constexpr float trueSwipeRatio = 1.1f;
    float swipeVelocity = 0.0f;
    std::vector<engine::Vector2> touchPoints;
    double startTime = 0.0;
    SwipeDirection swipeDirection = SwipeDirection::Right;

    engine::Vector2 StartPoint() const { return touchPoints.empty() ? engine::Vector2{} : touchPoints.front(); }
    engine::Vector2 EndPoint() const { return touchPoints.empty() ? engine::Vector2{} : touchPoints.back(); }
    static bool IsAngleInRange(float angle, float referenceAngle, float delta);

    void TouchDown(QVTouch& touch) override;
    void Touching(QVTouch& touch) override;
    void TouchUp(QVTouch& touch) override;
    void TriggerEvent() override;
    void Reset() override;

private:
    bool IsComplete();
};

} // namespace QVCommon
