#pragma once

#include "framework/input/gestures/QVGesture.h"
#include "framework/input/gestures/QVGestureResults.h"

namespace QVCommon {

/// Two fingers moving apart or together; scales are fractions of the distance at the start of the pinch.
class QVPinch : public QVGesture {
public:
    // Centimetres the fingers' distance changes before the pinch starts.
    explicit QVPinch(float minScaleDistanceToRecognize);

    engine::Event<QVPinchResult> OnPinchStart;
    engine::Event<QVPinchResult> OnPinch;
    engine::Event<QVPinchResult> OnPinchEnd;

    float minScaleDistance;
    float deltaScale = 0.0f;
    float initialDistance = 0.0f;
    float firstDistance = 0.0f;
    float previousDistance = 0.0f;
    QVPinchResult pinchResult;

    // Centimetres between the two tracked fingers, at least a tiny amount.
    float DistanceBetweenTouches() const;

    void TouchDown(QVTouch& touch) override;
    void Touching(QVTouch& touch) override;
    void TouchUp(QVTouch& touch) override;
    void TriggerEvent() override;
    void Reset() override;
};

} // namespace QVCommon
