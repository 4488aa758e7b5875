#pragma once

#include "engine/math/Vector.h"

namespace QVCommon {

/// Copies, lengths, mirroring signs and plane angles of vectors.
struct Vector3Extension {
    static engine::Vector3 CopyChangeX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 CopyChangeY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 CopyChangeZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 CopyChangeXY(engine::Vector3 v, float x, float y) { return {x, y, v.z}; }
    static engine::Vector3 CopyChangeYZ(engine::Vector3 v, float y, float z) { return {v.x, y, z}; }
    static engine::Vector3 CopyChangeXZ(engine::Vector3 v, float x, float z) { return {x, v.y, z}; }

    // The zero vector when the length is 1e-5 or less.
    static engine::Vector3 CopyChangeMagnitude(engine::Vector3 vector, float magnitude);
    static engine::Vector3 CopyClampMagnitude(engine::Vector3 vector, float min, float max);

    static float DistanceInXYPlane(engine::Vector3 a, engine::Vector3 b);
    static float DistanceInXZPlane(engine::Vector3 a, engine::Vector3 b);
    static float DistanceInYZPlane(engine::Vector3 a, engine::Vector3 b);

    // Each value, negated where the vector's component is negative.
    static engine::Vector3 CopySignAndChangeXYZ(engine::Vector3 vector, float x, float y, float z);
    static engine::Vector3 CopySignAndChangeXYZ(engine::Vector3 vector, engine::Vector3 target);

    // Squared distance below the smallest positive float: in practice, equal vectors only.
    static bool Approximate(engine::Vector3 target, engine::Vector3 compare);

    // Degrees: a clockwise turn is positive, exactly opposite vectors give +180, a zero vector 0.
    static float GetCWAngleInPlane(engine::Vector2 from, engine::Vector2 to);
};

namespace detail {
// Unit length, or zero for a vector of length 1e-5 or less.
engine::Vector2 NormalizedOrZero(engine::Vector2 v);
engine::Vector3 NormalizedOrZero(engine::Vector3 v);
} // namespace detail

} // namespace QVCommon
