#pragma once

#include <optional>

#include "framework/input/gestures/QVGesture.h"
#include "framework/input/gestures/QVGestureResults.h"

namespace QVCommon {

/// One finger drawing a circle: the turn between its successive steps, in degrees.
class QVFingerRotate : public QVGesture {
public:
    // Centimetres from the start, degrees turned and degrees per second before it starts; a direction, if only one
    // counts.
    QVFingerRotate(float minimumFingerDistance, float minAngleToStart, float minVelocityToStart,
                   std::optional<RotateDirection> allowedRotateDirection = std::nullopt);

    engine::Event<QVFingerRotateResult> OnRotateStart;
    engine::Event<QVFingerRotateResult> OnRotate;

    float minDistance;
    float minAngle;
    float minVelocity;
    std::optional<RotateDirection> allowedDirection;
    engine::Vector2 lastPosition;
    engine::Vector2 currentPosition;
    double startTime = 0.0;
    float accumulatedAngle = 0.0f;
    float deltaAngle = 0.0f;
    QVFingerRotateResult fingerRotateResult;

    // The signed turn from one step to the next, positive clockwise; 0 when either step has no length.
    static float GetAngleBetweenVectors(engine::Vector2 lastToCurrent, engine::Vector2 currentToTouch);

    void TouchDown(QVTouch& touch) override;
    void Touching(QVTouch& touch) override;
    void TouchUp(QVTouch& touch) override;
    void TriggerEvent() override;
    void Reset() override;

private:
    QVFingerRotateResult Result() const;
};

} // namespace QVCommon
