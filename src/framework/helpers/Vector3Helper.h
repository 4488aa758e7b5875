#pragma once

#include "engine/math/Vector.h"

namespace QVCommon {

/// Angles between 3D vectors seen in a plane, in degrees.
struct Vector3Helper {
    // The clockwise-positive angle of the projections, each plane's first axis playing the part of x.
    static float GetAngleInXYPlane(engine::Vector3 from, engine::Vector3 to);
    static float GetAngleInYZPlane(engine::Vector3 from, engine::Vector3 to);
    static float GetAngleInXZPlane(engine::Vector3 from, engine::Vector3 to);
    // In [-180, 180], positive for a counter-clockwise turn about `normal`; a zero vector gives 90.
    static float GetAngleInPlane(engine::Vector3 from, engine::Vector3 to, engine::Vector3 normal);
};

} // namespace QVCommon
