/*
 * Represents rotations as four floats and declares the ways to build, blend and combine them. The
 * formulas for turning vectors and for Inverse hold for unit length only, so raw components should
 * go through Normalized first. Products read right to left, as with matrices.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// A rotation. Euler angles are degrees, applied z, then x, then y, as the scene files write them.
struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Negating the vector part inverts a unit quaternion only; for other lengths the result is
    // also scaled.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);

    // Degrees in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;

    // Compares components exactly, so q and -q are unequal although they rotate alike; Angle gives
    // 0 for such a pair.
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

// The order matters: a * b turns by b first and then by a. Long chains of products drift from unit
// length through rounding, and Normalized restores it.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
Vector3 operator*(Quaternion rotation, Vector3 point);

} // namespace engine
