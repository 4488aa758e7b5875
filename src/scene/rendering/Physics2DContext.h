#pragma once

#include <array>

#include "engine/physics/Physics2D.h"
#include "engine/physics/QueryFilter2D.h"

namespace engine {
class Collider2D;
}

namespace QV::Brel::Core {

/// Scratch buffers and contact filters shared by the scene's 2D queries: a query fills a buffer and its caller reads
/// it before the next query.
class Physics2DContext {
public:
    static constexpr int RaycastHitCapacity = 256;
    static constexpr int ColliderCapacity = 64;

    // Solid colliders only, on one set of layers each.
    static engine::QueryFilter2D& EventFilter();
    static engine::QueryFilter2D& ItemPlaceFilter();
    static engine::QueryFilter2D& FurnitureFilter();
    static engine::QueryFilter2D& FurnitureAreaFilter();
    static std::array<engine::ColliderHit2D, RaycastHitCapacity>& RaycastHit2DArray();
    static engine::QueryFilter2D& PhysicsContactFilter2D();
    static std::array<engine::Ref<engine::Collider2D>, ColliderCapacity>& Collider2DArray();

    // Empties the first `count` entries of the collider buffer (at most all of them; none for 0 or less).
    static void ResetCollider2DArray(int count);
};

} // namespace QV::Brel::Core
