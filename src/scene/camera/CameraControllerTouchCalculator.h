#pragma once

#include "engine/math/Vector.h"
#include "scene/camera/CameraControllerDirection.h"

namespace QV::Brel::Core {

/// Finger distances in centimetres of screen, and the direction of a swipe.
struct CameraControllerTouchCalculator {
    static constexpr float minDistanceInCentimeters = 0.2f;
    static constexpr float inchesToCentimeters = 2.54f;

    // 160 dots per inch when the screen reports none.
    static float ScreenPixelsPerCm();
    static float ScreenDistanceToCm(float screenDistance);
    static bool AssertMinTouchDistance(float touchDistance);
    // Screen pixels, y up: a swipe upwards is Up.
    static CameraControllerDirection GetTouchDirection(engine::Vector2 startTouchPosition,
                                                       engine::Vector2 lastTouchPosition);
    // Degrees measured clockwise from the right.
    static CameraControllerDirection GetDirection(float swipeAngle);
    static bool IsAngleInRange(float angle, float referenceAngle, float delta);
};

} // namespace QV::Brel::Core
