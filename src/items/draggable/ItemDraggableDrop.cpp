// The area search of a draggable item: which areas react while it hovers, and which one takes it when it is let go.
#include <algorithm>

#include "engine/core/Transform.h"
#include "items/areas/ActionArea.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/ids/MyListPool.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/SortedRaycaster.h"

namespace QV::Brel::Core {

using Utility::MyListPool;

namespace {

int AreaMask() {
    return LayerMaskConstants::Instance().AreaMask;
}

engine::Vector2 PointOf(const engine::ColliderHit2D& hit) {
    return hit.point;
}

// The candidate lists of one search, borrowed from the pool and given back when the search ends.
struct Candidates {
    std::vector<engine::Ref<ActionArea>> areas = MyListPool::Alloc<engine::Ref<ActionArea>>();
    std::vector<engine::ColliderHit2D> hits = MyListPool::Alloc<engine::ColliderHit2D>();
    Candidates() = default;
    // Copying is ruled out because each copy would run the destructor too, giving lists back twice
    // for one borrow.
    Candidates(const Candidates&) = delete;
    Candidates& operator=(const Candidates&) = delete;
    // Runs on every way out, which the early returns in TryToAttach and GetTargetAreaAtPosition
    // depend on.
    ~Candidates() {
        MyListPool::Release(areas);
        MyListPool::Release(hits);
    }
};

} // namespace

engine::Vector2 ItemDraggable::PlacementPoint() const {
    engine::Vector3 position = RaycastTransform().Position();
    return {position.x, position.y};
}

// Appends one point per hover transform that is set, so a wide item can be over several areas at
// once. The placement point stands in only when the list has no entries; a list of nothing but
// null refs adds no point, and the caller then casts no ray.
void ItemDraggable::HoverPoints(std::vector<engine::Vector2>& points) const {
    for (const auto& transform : _hoveringRaycastTransforms)
        if (transform) {
            engine::Vector3 position = transform->Position();
            points.emplace_back(position.x, position.y);
        }
    if (_hoveringRaycastTransforms.empty()) points.push_back(PlacementPoint());
}

void ItemDraggable::TriggerHooverAreas() {
    // Runs on every drag update, so its lists come from the pool.
    Candidates found;
    std::vector<engine::Vector2> points = MyListPool::Alloc<engine::Vector2>();
    HoverPoints(points);
    if (!points.empty() && SortedRaycaster::RaycastForwardSorted<ActionArea>(std::span<const engine::Vector2>(points),
                                                                             AreaMask(), &found.areas, &found.hits))
        ProcessHoverTriggers(found.areas);
    MyListPool::Release(points);
}

// Unlike a drop, hovering does not stop at the first match: every area that accepts the item
// reacts, and the item's own hook runs after the area has been told. The result says whether at
// least one did.
bool ItemDraggable::ProcessHoverTriggers(std::span<const engine::Ref<ActionArea>> areas) {
    bool any = false;
    for (const engine::Ref<ActionArea>& candidate : areas) {
        ActionArea* area = candidate.Get();
        // An area beneath the item in the hierarchy travels with it and would otherwise be found
        // under it on every search.
        if (!area || IsOwnSlot(*area) || IsParentOf(area->GetTransform())) continue;
        if (!area->CanItemTriggerHooverArea(*this)) continue;
        area->OnItemHovering(*this);
        OnHoveringOverArea(*area);
        any = true;
    }
    return any;
}

bool ItemDraggable::TryToAttach(std::span<const ActionAreaType> ignoredAreaTypes,
                                std::optional<engine::Vector2> desiredPosition, bool useTween) {
    return TryToAttach(ignoredAreaTypes, {}, desiredPosition, useTween);
}

bool ItemDraggable::TryToAttach(std::span<const ActionAreaType> ignoredAreaTypes,
                                std::span<ActionArea* const> ignoredAreas,
                                std::optional<engine::Vector2> desiredPosition, bool useTween) {
    // A desired position is used as the ray point itself, without the pivot offset that
    // GetTargetAreaAtPosition adds.
    engine::Vector2 point = desiredPosition ? *desiredPosition : PlacementPoint();
    Candidates found;
    // Everything under the point, front first; then the first surfaces below it; then above it.
    SortedRaycaster::RaycastForwardSorted<ActionArea>(point, AreaMask(), &found.areas, &found.hits);
    FilterAreas(found.areas, found.hits, ignoredAreas);
    // An area that is hit but refuses the item does not end the search; the downward and then the
    // upward pass still run.
    if (TryPerformAction(ignoredAreaTypes, useTween, found.areas, found.hits)) return true;
    if (SortedRaycaster::RaycastDownUnsorted<ActionArea>(point, AreaMask(), &found.areas, &found.hits)) {
        // The ignored areas can turn up again in each new pass, so every pass is filtered before
        // it is tried.
        FilterAreas(found.areas, found.hits, ignoredAreas);
        if (TryPerformAction(ignoredAreaTypes, useTween, found.areas, found.hits)) return true;
    }
    if (SortedRaycaster::RaycastUpUnsorted<ActionArea>(point, AreaMask(), &found.areas, &found.hits)) {
        FilterAreas(found.areas, found.hits, ignoredAreas);
        if (TryPerformAction(ignoredAreaTypes, useTween, found.areas, found.hits)) return true;
    }
    return false;
}

// Compacts both lists in place, keeping their order and pairing. With areas A, B, C and B ignored,
// A stays at 0, C moves from 2 to 1 together with its hit, and both lists shrink to 2.
void ItemDraggable::FilterAreas(std::vector<engine::Ref<ActionArea>>& areas, std::vector<engine::ColliderHit2D>& hits,
                                std::span<ActionArea* const> ignoredAreas) {
    if (ignoredAreas.empty()) return;
    size_t kept = 0;
    for (size_t i = 0; i < areas.size(); ++i) {
        ActionArea* area = areas[i].Get();
        if (std::find(ignoredAreas.begin(), ignoredAreas.end(), area) != ignoredAreas.end()) continue;
        areas[kept] = areas[i];
        if (i < hits.size()) hits[kept] = hits[i];
        ++kept;
    }
    areas.resize(kept);
    hits.resize(std::min(hits.size(), kept));
}

bool ItemDraggable::IsAreaIgnored(const ActionArea& area, std::span<const ActionAreaType> ignoredAreaTypes) {
    return std::any_of(ignoredAreaTypes.begin(), ignoredAreaTypes.end(),
                       [&area](ActionAreaType isOfType) { return isOfType && isOfType(area); });
}

// An item that can cook is accepted everywhere. One that cannot is refused only where the area's
// owner is an item whose effects are cooking at that moment; an area with another kind of owner,
// or none, accepts it.
bool ItemDraggable::AcceptedForCooking(const ActionArea& area) const {
    if (canCook) return true;
    auto* owner = dynamic_cast<ItemDraggable*>(area.Owner().Get());
    if (!owner) return true;
    ItemDraggableVisualEffects* effects = owner->EffectManager();
    return !(effects && effects->IsCooking());
}

bool ItemDraggable::TryPerformAction(std::span<const ActionAreaType> ignoredAreaTypes, bool useTween,
                                     std::span<const engine::Ref<ActionArea>> areas,
                                     std::span<const engine::ColliderHit2D> hits) {
    for (size_t i = 0; i < areas.size() && i < hits.size(); ++i) {
        ActionArea* area = areas[i].Get();
        if (!area || IsOwnSlot(*area) || IsParentOf(area->GetTransform()) || IsAreaIgnored(*area, ignoredAreaTypes) ||
            !AcceptedForCooking(*area))
            continue;
        // This call performs the drop, so the loop must end at the first area that takes the item.
        // A refusal passes the turn to the next candidate, which makes list order the priority.
        if (TriggerAction(*area, *this, useTween, PointOf(hits[i]))) return true;
    }
    return false;
}

bool ItemDraggable::TriggerAction(ActionArea& area, ItemDraggable& item, bool useTween, engine::Vector2 point) {
    // The delegate is optional and changes only this local copy of the point, not the stored hit.
    if (TriggerActionPointAdjustmentDelegate) point = TriggerActionPointAdjustmentDelegate(area, point);
    return area.TriggerAction(&item, useTween, point);
}

ActionArea* ItemDraggable::GetTargetAreaAtPosition(engine::Vector3 position,
                                                   std::span<const ActionAreaType> ignoredAreaTypes) {
    // The ray must start where the placement pivot would be, not at the item's origin. With the
    // item at (2, 1), its pivot at (2, 0.5) and a position of (5, 1), the offset is (3, 0) and the
    // ray point (5, 0.5).
    engine::Vector3 offset = position - GetTransform().Position();
    engine::Vector2 point = PlacementPoint() + engine::Vector2(offset.x, offset.y);
    Candidates found;
    if (SortedRaycaster::RaycastForwardSorted<ActionArea>(point, AreaMask(), &found.areas, &found.hits))
        if (ActionArea* area = FindSuitableArea(ignoredAreaTypes, found.areas)) return area;
    if (SortedRaycaster::RaycastDownUnsorted<ActionArea>(point, AreaMask(), &found.areas, &found.hits))
        return FindSuitableArea(ignoredAreaTypes, found.areas);
    return nullptr;
}

// Applies the same exclusions as TryPerformAction but only asks each area, so it can be called
// without moving the item.
ActionArea* ItemDraggable::FindSuitableArea(std::span<const ActionAreaType> ignoredAreaTypes,
                                            std::span<const engine::Ref<ActionArea>> areas) {
    for (const engine::Ref<ActionArea>& candidate : areas) {
        ActionArea* area = candidate.Get();
        if (!area || IsOwnSlot(*area) || IsParentOf(area->GetTransform()) || IsAreaIgnored(*area, ignoredAreaTypes) ||
            !AcceptedForCooking(*area))
            continue;
        if (area->CanItemTriggerArea(*this, false)) return area;
        // The fallback is asked as soon as its own area refuses, so it comes ahead of every later
        // candidate.
        if (ActionArea* fallback = area->fallbackArea.Get())
            if (fallback->CanItemTriggerArea(*this, false)) return fallback;
    }
    return nullptr;
}

} // namespace QV::Brel::Core
