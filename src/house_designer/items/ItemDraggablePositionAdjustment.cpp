/*
 * Shifts a drop point out from under furniture. It gathers the colliders around the point into the
 * shared buffer, sorts them front to back and keeps the point if the target area comes before any
 * furniture. Otherwise it merges the boxes of the non-decoration furniture, grows the result a
 * little and tries points on its edges until one has an attach area. Whenever a step finds nothing
 * to work with, the original point is returned.
 */
#include "house_designer/items/ItemDraggablePositionAdjustment.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "house_designer/catalogue/HouseDesignerConstants.h"
#include "house_designer/placement/FurnitureColliderBase.h"
#include "items/areas/ActionArea.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/geometry/BrelLineUtils.h"
#include "scene/rendering/InsertionSort.h"
#include "scene/rendering/ItemPlaceBlocker.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/Physics2DContext.h"
#include "scene/rendering/SortedRaycaster.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Kivo::HouseDesigner {

using Core::LayerMaskConstants;
using Core::Physics2DContext;
using Core::Utility::BrelLineUtils;

namespace {

// Built on first use and then shared by later sorts.
const Core::SortingAlgo::ColliderComparer& Comparer() {
    static const Core::SortingAlgo::ColliderComparer comparer;
    return comparer;
}

// The kind of furniture a collider stands for, when it stands for any.
std::optional<FurniturePlacement> FurnitureKindOf(const engine::Collider2D& collider) {
    // A furniture collider takes precedence over a blocker on the same entity; with neither, the
    // empty result makes the caller skip the collider.
    if (auto furniture = collider.GetComponent<FurnitureColliderBase>()) return furniture->Placement();
    if (auto blocker = collider.GetComponent<Core::ItemPlaceBlocker>()) return blocker->Placement();
    return std::nullopt;
}

bool HasAttachAreaAt(engine::Vector2 point) {
    // Just the presence of an area matters, so the hits need no sorting.
    return Core::SortedRaycaster::RaycastForwardUnsorted<Core::ActionAreaAttach>(
        point, LayerMaskConstants::Instance().AreaMask);
}

// Empties the shared buffer on every way out.
struct ColliderBufferLease {
    int Count = 0;
    ~ColliderBufferLease() { Physics2DContext::ResetCollider2DArray(Count); }
};

} // namespace

engine::Vector2 ItemDraggablePositionAdjustment::AdjustToAvoidFurnitureCollider(Core::ActionArea& targetArea,
                                                                                engine::Vector2 targetPoint) {
    const float x = targetPoint.x, y = targetPoint.y;
    auto& buffer = Physics2DContext::Collider2DArray();
    // Taken before the query so that its destructor covers each return below; Count must match the
    // slots filled, as that is what gets reset.
    ColliderBufferLease lease;
    {
        // The query box is 0.1 wide and 0.01 high around the point: for (2, 1) it runs from (1.95,
        // 0.995) to (2.05, 1.005).
        const std::vector<engine::Ref<engine::Collider2D>> found = engine::Physics2D::OverlapAreaAll(
            {x - 0.05f, y - 0.005f}, {x + 0.05f, y + 0.005f}, Physics2DContext::ItemPlaceFilter());
        // Hits beyond the buffer's capacity are dropped here, before sorting, so a dropped one may
        // have been in front.
        lease.Count = std::min(static_cast<int>(found.size()), Physics2DContext::ColliderCapacity);
        std::copy_n(found.begin(), lease.Count, buffer.begin());
    }
    if (lease.Count == 0) return targetPoint;

    std::span<engine::Ref<engine::Collider2D>> colliders(buffer.data(), static_cast<size_t>(lease.Count));
    Core::InsertionSort(colliders,
                        [](const engine::Ref<engine::Collider2D>& a, const engine::Ref<engine::Collider2D>& b) {
                            return Comparer().Compare(a.Get(), b.Get());
                        });

    const LayerMaskConstants& layers = LayerMaskConstants::Instance();
    // The first furniture or blocker ends the search and leads to the adjustment. Other layers,
    // and areas other than the target, are passed over.
    for (const engine::Ref<engine::Collider2D>& collider : colliders) {
        if (!collider) continue;
        const int layer = collider->GetEntity().Layer();
        if (layer == layers.FurnitureLayer || layer == layers.ItemPlaceBlockerLayer) break;
        // The area lies in front of any furniture here.
        if (layer == layers.AreaLayer && &collider->GetEntity() == &targetArea.GetEntity()) return targetPoint;
    }

    std::optional<engine::Rect> covered;
    // The union takes in every furniture box in the buffer, including pieces behind the first one,
    // so the point is moved clear of the whole group. Decorations do not count, and if nothing
    // else is left the point stays.
    for (const engine::Ref<engine::Collider2D>& collider : colliders) {
        if (!collider) continue;
        const std::optional<FurniturePlacement> kind = FurnitureKindOf(*collider);
        if (!kind || HouseDesignerConstants::IsDecoration(*kind)) continue;
        const engine::Rect bounds = collider->Bounds();
        covered = covered ? engine::Rect::MinMax(engine::Vector2::Min(covered->Min(), bounds.Min()),
                                                 engine::Vector2::Max(covered->Max(), bounds.Max()))
                          : bounds;
    }
    if (!covered) return targetPoint;

    // Half the addition goes on each side: a box from (0, 0) to (2, 1) becomes (-0.05, -0.05) to
    // (2.05, 1.05).
    const float grow = AdditionalSizeOverlappingBounds * 0.5f;
    const engine::Vector2 min = covered->Min() - engine::Vector2{grow, grow};
    const engine::Vector2 max = covered->Max() + engine::Vector2{grow, grow};
    const engine::Vector3 lowerLeft{min.x, min.y, 0.0f}, lowerRight{max.x, min.y, 0.0f};
    const engine::Vector3 upperLeft{min.x, max.y, 0.0f}, upperRight{max.x, max.y, 0.0f};
    // The order bottom, left, right, top is relied on below, where the results are read by index;
    // change both together.
    const std::array<BrelLineUtils::LineSegment, 4> edges{
        BrelLineUtils::LineSegment{lowerLeft, lowerRight, 0}, BrelLineUtils::LineSegment{lowerLeft, upperLeft, 1},
        BrelLineUtils::LineSegment{lowerRight, upperRight, 2}, BrelLineUtils::LineSegment{upperLeft, upperRight, 3}};
    std::vector<BrelLineUtils::LineSegmentCheckResult> closest;
    BrelLineUtils::GetClosestPointsToLineSegments({x, y, 0.0f}, edges, closest, false);
    const auto& bottom = closest[0];
    const auto& left = closest[1];
    const auto& right = closest[2];
    const auto& top = closest[3];
    // On equal distances the left side is tried first.
    const bool rightFirst = right.Distance < left.Distance;

    // Listed by preference, not by distance: straight down, the closest bottom point, the nearer
    // side, the farther side, then the top. For (1.5, 0.5) in the grown box above, the right edge
    // is 0.55 away and the left 1.55, so after (1.5, -0.05) come (2.05, 0.5), (-0.05, 0.5) and
    // (1.5, 1.05).
    const std::array<engine::Vector2, 5> candidates{
        engine::Vector2{x, min.y},
        engine::Vector2{bottom.PointOnLine.x, bottom.PointOnLine.y},
        rightFirst ? engine::Vector2{right.PointOnLine.x, right.PointOnLine.y}
                   : engine::Vector2{left.PointOnLine.x, left.PointOnLine.y},
        rightFirst ? engine::Vector2{left.PointOnLine.x, left.PointOnLine.y}
                   : engine::Vector2{right.PointOnLine.x, right.PointOnLine.y},
        engine::Vector2{top.PointOnLine.x, top.PointOnLine.y},
    };
    for (const engine::Vector2 candidate : candidates)
        if (HasAttachAreaAt(candidate)) return candidate;
    return targetPoint;
}

} // namespace QV::Brel::Kivo::HouseDesigner
