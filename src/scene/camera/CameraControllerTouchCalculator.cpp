/*
 * Turns finger travel from pixels into centimetres, so that a minimum distance means the same on
 * every screen density, and sorts a swipe into one of four directions by its angle.
 */
#include "scene/camera/CameraControllerTouchCalculator.h"

#include <cmath>

#include "engine/host/Screen.h"

namespace QV::Brel::Core {

namespace {
constexpr float DefaultDpi = 160.0f;
// 180 divided by pi.
constexpr float RadiansToDegrees = 57.29578f;
} // namespace

float CameraControllerTouchCalculator::ScreenPixelsPerCm() {
    float dpi = engine::Screen::Dpi();
    // The fallback gives 160 / 2.54, about 63 pixels per centimetre, and avoids a division by zero
    // in ScreenDistanceToCm.
    return (dpi == 0.0f ? DefaultDpi : dpi) / inchesToCentimeters;
}

float CameraControllerTouchCalculator::ScreenDistanceToCm(float screenDistance) {
    return screenDistance / ScreenPixelsPerCm();
}

bool CameraControllerTouchCalculator::AssertMinTouchDistance(float touchDistance) {
    // At 160 dots per inch the 0.2 cm limit is about 12.6 pixels; a distance exactly on the limit
    // passes.
    return ScreenDistanceToCm(touchDistance) >= minDistanceInCentimeters;
}

CameraControllerDirection CameraControllerTouchCalculator::GetTouchDirection(engine::Vector2 startTouchPosition,
                                                                             engine::Vector2 lastTouchPosition) {
    engine::Vector2 direction = lastTouchPosition - startTouchPosition;
    float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A swipe of no length becomes the zero vector, whose angle is 0, so it ends up as Right.
    direction = length > 1e-5f ? engine::Vector2{direction.x / length, direction.y / length} : engine::Vector2{};
    float angle = std::atan2(direction.y, direction.x) * RadiansToDegrees;
    if (angle < 0.0f) angle += 360.0f;
    // atan2 counts anticlockwise and GetDirection clockwise. A swipe straight up is 90 and becomes
    // 270, Up; one straight down is -90, then 270, then 90, Down.
    return GetDirection(360.0f - angle);
}

CameraControllerDirection CameraControllerTouchCalculator::GetDirection(float swipeAngle) {
    // Up and Down take 60 degrees each, Left and Right 120. The order settles shared borders: 240
    // is Up and 120 is Down, not Left. Right takes the rest, on both sides of 0.
    if (swipeAngle >= 240.0f && swipeAngle <= 300.0f) return CameraControllerDirection::Up;
    if (swipeAngle >= 60.0f && swipeAngle <= 120.0f) return CameraControllerDirection::Down;
    if (swipeAngle >= 120.0f && swipeAngle <= 240.0f) return CameraControllerDirection::Left;
    return CameraControllerDirection::Right;
}

bool CameraControllerTouchCalculator::IsAngleInRange(float angle, float referenceAngle, float delta) {
    // Compares plain numbers with both ends included and does not wrap at 360, so both angles must
    // be given within the same turn.
    return angle >= referenceAngle - delta && angle <= referenceAngle + delta;
}

} // namespace QV::Brel::Core
