/*
 * Computes scaled copies, plane distances, mirrored signs and plane angles without keeping state;
 * scaling, clamping and the angle all go through detail::NormalizedOrZero, so a vector too short
 * to have a direction gives zero instead of a division by almost nothing.
 */
#include "framework/helpers/Vector3Extension.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace QVCommon {

namespace detail {
engine::Vector2 NormalizedOrZero(engine::Vector2 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? engine::Vector2(v.x / length, v.y / length) : engine::Vector2();
}
engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? engine::Vector3(v.x / length, v.y / length, v.z / length) : engine::Vector3();
}
} // namespace detail

// A negative magnitude reverses the direction.
engine::Vector3 Vector3Extension::CopyChangeMagnitude(engine::Vector3 vector, float magnitude) {
    const engine::Vector3 unit = detail::NormalizedOrZero(vector);
    return {unit.x * magnitude, unit.y * magnitude, unit.z * magnitude};
}

// With a maximum of 2.5, (3, 4, 0) has length 5 and becomes (1.5, 2, 0). A zero vector stays zero
// even when min is positive, because it has no direction to stretch along.
engine::Vector3 Vector3Extension::CopyClampMagnitude(engine::Vector3 vector, float min, float max) {
    float length = vector.Magnitude();
    if (length < min)
        length = min;
    else if (length > max)
        length = max;
    return CopyChangeMagnitude(vector, length);
}

float Vector3Extension::DistanceInXYPlane(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float Vector3Extension::DistanceInXZPlane(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

float Vector3Extension::DistanceInYZPlane(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.y - b.y, a.z - b.z);
}

engine::Vector3 Vector3Extension::CopySignAndChangeXYZ(engine::Vector3 vector, float x, float y, float z) {
    // A zero component counts as positive. A negative value flips too: component -1 with x = -3
    // gives 3.
    return {vector.x >= 0.0f ? x : -x, vector.y >= 0.0f ? y : -y, vector.z >= 0.0f ? z : -z};
}

engine::Vector3 Vector3Extension::CopySignAndChangeXYZ(engine::Vector3 vector, engine::Vector3 target) {
    return CopySignAndChangeXYZ(vector, target.x, target.y, target.z);
}

bool Vector3Extension::Approximate(engine::Vector3 target, engine::Vector3 compare) {
    const engine::Vector3 d{target.x - compare.x, target.y - compare.y, target.z - compare.z};
    return d.SqrMagnitude() < engine::Mathf::Epsilon;
}

float Vector3Extension::GetCWAngleInPlane(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 a = detail::NormalizedOrZero(from);
    const engine::Vector2 b = detail::NormalizedOrZero(to);
    const float s = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    const float angle =
        s < 1e-15f ? 0.0f : std::acos(std::clamp(engine::Vector2::Dot(a, b) / s, -1.0f, 1.0f)) * 57.29578f;
    // The arccosine gives only the size of the turn; this cross product gives its side, positive
    // for anticlockwise. From (1, 0) to (0, 1) it is 1, so the result is -90.
    const float c = a.x * b.y - a.y * b.x;
    return c > 0.0f ? -angle : angle;
}

} // namespace QVCommon
