#pragma once

#include "framework/input/gestures/QVGesture.h"

namespace QVCommon {

/// A number of taps, all within a time of the first touch-down, none travelling too far.
class QVTap : public QVGesture {
public:
    // Seconds and centimetres.
    QVTap(int requiredNumberOfTaps, float maxDurationOfTap, float maxDistanceOfTouch);

    // The required tap count.
    engine::Event<int> OnTap;

    int requiredTaps;
    float maxDuration;
    float maxDistance;
    double startTime = 0.0;
    int tapCount = 0;

    void TouchDown(QVTouch& touch) override;
    void Touching(QVTouch& touch) override;
    void TouchUp(QVTouch& touch) override;
    void TriggerEvent() override;
    void Reset() override;
};

} // namespace QVCommon
