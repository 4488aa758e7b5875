#pragma once

#include "engine/math/Vector.h"

namespace QVCommon {

/// Copies of a 2-vector with one component replaced.
struct Vector2Extension {
    static engine::Vector2 CopyChangeX(engine::Vector2 v, float x) { return {x, v.y}; }
    static engine::Vector2 CopyChangeY(engine::Vector2 v, float y) { return {v.x, y}; }
    // A 2-vector has no z: this replaces the second component, as CopyChangeY does.
    static engine::Vector2 CopyChangeZ(engine::Vector2 v, float z) { return {v.x, z}; }
};

} // namespace QVCommon
