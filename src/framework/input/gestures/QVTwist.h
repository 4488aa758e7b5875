#pragma once

#include "framework/input/gestures/QVGesture.h"
#include "framework/input/gestures/QVGestureResults.h"

namespace QVCommon {

/// Two fingers turning about each other; angles in degrees of the line between them.
class QVTwist : public QVGesture {
public:
    // Degrees the line turns before the twist starts; 0 starts it at the second touch-down.
    explicit QVTwist(float minRotationToStart);

    engine::Event<QVTwistResult> OnTwistStart;
    engine::Event<QVTwistResult> OnTwist;
    engine::Event<QVTwistResult> OnTwistEnd;

    float minRotation;
    float deltaRotation = 0.0f;
    float previousRotation = 0.0f;
    float firstRotation = 0.0f;
    float initialRotation = 0.0f;
    QVTwistResult twistResult;

    // From the line first-to-second finger to the screen's up: 0 with the second finger above, 90 to the left.
    float AngleBetweenFingers() const;

    void TouchDown(QVTouch& touch) override;
    void Touching(QVTouch& touch) override;
    void TouchUp(QVTouch& touch) override;
    void TriggerEvent() override;
    void Reset() override;

private:
    void Start();
};

} // namespace QVCommon
