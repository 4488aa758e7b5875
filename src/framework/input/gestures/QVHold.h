#pragma once

#include "framework/input/gestures/QVGesture.h"

namespace QVCommon {

/// A number of fingers held still for a while; raises the hold once and its end when a finger lifts or strays.
class QVHold : public QVGesture {
public:
    // Seconds and pixels.
    QVHold(int requiredNumberOfTouches, float minDurationToHold, float allowedDistanceToMove);

    // Seconds held.
    engine::Event<float> OnHold;
    engine::Event<float> OnHoldEnd;

    int requiredTouches;
    float minDuration;
    float allowedDistance;
    double startTime = 0.0;

    void TouchDown(QVTouch& touch) override;
    void Touching(QVTouch& touch) override;
    void TouchUp(QVTouch& touch) override;
    void TriggerEvent() override;
    void Reset() override;
};

} // namespace QVCommon
