#pragma once

#include "engine/math/Vector.h"

namespace engine {
class Collider2D;
}

namespace QVCommon {

struct ColliderHelper {
    // A uniformly random point of the collider's world bounding box (not necessarily inside its shape), z 0.
    static engine::Vector3 GetRandomPosition(const engine::Collider2D& collider);
};

} // namespace QVCommon
