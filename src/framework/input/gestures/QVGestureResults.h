#pragma once

#include "engine/math/Vector.h"

namespace QVCommon {

enum class RotateDirection { Left = 0, Right = 1 };

// Bit flags; a recognised swipe carries one of the eight single directions.
enum class SwipeDirection {
    Left = 1,
    Right = 2,
    Up = 4,
    Down = 8,
    UpLeft = 16,
    DownLeft = 32,
    UpRight = 64,
    DownRight = 128,
    Horizontal = 3,
    Vertical = 12,
    Cardinal = 15,
    DiagonalLeft = 48,
    DiagonalUp = 80,
    DiagonalDown = 160,
    DiagonalRight = 192,
    Diagonal = 240,
    LeftSide = 49,
    TopSide = 84,
    BottomSide = 168,
    RightSide = 194,
    All = 255,
};

struct QVPinchResult {
    float deltaScale = 0.0f;
    float accumulatedScale = 0.0f;
};

// Degrees.
struct QVTwistResult {
    float deltaAngle = 0.0f;
    float accumulatedAngle = 0.0f;
};

struct QVSwipeResult {
    SwipeDirection swipeDirection = SwipeDirection::Right;
    // Centimetres per second.
    float velocity = 0.0f;
    // Screen pixels.
    engine::Vector2 startPoint;
    engine::Vector2 endPoint;
};

struct QVFingerRotateResult {
    RotateDirection rotateDirection = RotateDirection::Left;
    // Degrees per second.
    float rotateValocity = 0.0f;
    float deltaAngle = 0.0f;
    float accumulatedAngle = 0.0f;
};

} // namespace QVCommon
