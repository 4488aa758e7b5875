/*
 * Holds one shared set of 2D query filters and result buffers, reached through static accessors.
 * They all live in a single `Context`, built at the first access from the masks in
 * `LayerMaskConstants`. The filters take the mask values at that moment, so the masks have to be
 * filled before then. The accessors return references, so what one caller writes to a filter or
 * buffer is seen by the next.
 */
#include "scene/rendering/Physics2DContext.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "scene/rendering/LayerMaskConstants.h"

namespace QV::Brel::Core {

namespace {
struct Context {
    engine::QueryFilter2D eventFilter;
    engine::QueryFilter2D itemPlaceFilter;
    engine::QueryFilter2D furnitureFilter;
    engine::QueryFilter2D furnitureAreaFilter;
    std::array<engine::ColliderHit2D, Physics2DContext::RaycastHitCapacity> hits;
    engine::QueryFilter2D physicsContactFilter;
    std::array<engine::Ref<engine::Collider2D>, Physics2DContext::ColliderCapacity> colliders;

    Context() {
        const LayerMaskConstants& masks = LayerMaskConstants::Instance();
        // The masks are signed; the cast keeps their bit pattern, so -1 becomes 0xFFFFFFFF.
        auto solid = [](int mask) { return engine::QueryFilter2D::SolidOnly(static_cast<uint32_t>(mask)); };
        eventFilter = solid(masks.EventLayerMask);
        // Matches a layer found in any of the three masks: 0x100, 0x200 and 0x400 would combine to
        // 0x700.
        itemPlaceFilter = solid(masks.FurnitureMask | masks.AreaMask | masks.ItemPlaceBlockerMask);
        furnitureFilter = solid(masks.FurnitureMask);
        furnitureAreaFilter = solid(masks.FurnitureAreaMask);
        physicsContactFilter = solid(masks.PhysicsLayerMask);
    }
};
Context& C() {
    // A function-local static is built on the first call, which leaves time for the masks to be
    // filled; an object at namespace scope could be built before them.
    static Context context;
    return context;
}
} // namespace

engine::QueryFilter2D& Physics2DContext::EventFilter() {
    return C().eventFilter;
}
engine::QueryFilter2D& Physics2DContext::ItemPlaceFilter() {
    return C().itemPlaceFilter;
}
engine::QueryFilter2D& Physics2DContext::FurnitureFilter() {
    return C().furnitureFilter;
}
engine::QueryFilter2D& Physics2DContext::FurnitureAreaFilter() {
    return C().furnitureAreaFilter;
}
std::array<engine::ColliderHit2D, Physics2DContext::RaycastHitCapacity>& Physics2DContext::RaycastHit2DArray() {
    return C().hits;
}
engine::QueryFilter2D& Physics2DContext::PhysicsContactFilter2D() {
    return C().physicsContactFilter;
}
std::array<engine::Ref<engine::Collider2D>, Physics2DContext::ColliderCapacity>& Physics2DContext::Collider2DArray() {
    return C().colliders;
}

void Physics2DContext::ResetCollider2DArray(int count) {
    // A count beyond the array is cut to its capacity, and zero or a negative count clears
    // nothing. Entries from `count` onwards keep their references.
    int n = std::min(count, ColliderCapacity);
    for (int i = 0; i < n; ++i)
        C().colliders[static_cast<size_t>(i)].Reset();
}

} // namespace QV::Brel::Core
