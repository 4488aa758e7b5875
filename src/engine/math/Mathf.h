/*
 * Provides the constants and scalar functions that the vector, quaternion and colour code builds
 * on. Everything is inline except SmoothDamp, which is only declared here.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

/// Scalar helpers in single precision, as game rules expect them.
namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, as content and rules mean by "epsilon".
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Requires min <= max.
inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Also works on a falling range: 15 between 20 and 10 gives -5 / -10 = 0.5. An empty range gives 0
// instead of dividing by zero.
inline float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
// Zero counts as positive.
inline float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
inline float Approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8.0f);
}
// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    // nearbyint follows the current rounding mode, whose default gives 2 for 2.5 and 4 for 3.5.
    // The value must fit an int.
    return static_cast<int>(std::nearbyint(value));
}
inline float Round(float value) {
    return std::nearbyint(value);
}
// floor makes negatives wrap upwards: Repeat(-1, 3) is -1 + 3 = 2. The clamp absorbs rounding at
// the ends.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Rises to length and falls back: PingPong(4, 3) is 3 - |4 - 3| = 2.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// The shortest signed difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn stays +180.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
} // namespace Mathf

} // namespace engine
