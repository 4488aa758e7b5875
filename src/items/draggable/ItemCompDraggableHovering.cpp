/*
 * Turns the stream of areas named during a drag into hovering and end-of-hovering notices, both as
 * events here and on the area's own hovering component. HandleHovering collects each named area in
 * the current set. HandleDragging then compares that set with the previous one, reports what has
 * dropped out and makes the current set the previous one. A drag's start or end empties both sets
 * and ends whatever was left.
 */
#include "items/draggable/ItemCompDraggableHovering.h"

#include <algorithm>

#include "items/areas/ActionArea.h"
#include "items/areas/ActionAreaCompHovering.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

namespace {
bool Holds(const std::vector<engine::Ref<ActionArea>>& areas, const ActionArea* area) {
    return std::any_of(areas.begin(), areas.end(), [&](const auto& held) { return held.Get() == area; });
}
} // namespace

void ItemCompDraggableHovering::HoveringAreas::Add(ActionArea& area) {
    // An area named twice in one update is kept once, so it ends once.
    if (!Holds(_areas0, &area)) _areas0.emplace_back(area);
}

void ItemCompDraggableHovering::HoveringAreas::TakeDifferenceAndSwap(
    const std::function<void(ActionArea&)>& onEachDifference) {
    // With A and B in the last update and B and C in this one, only A stays here to be ended, and
    // B and C become the set to compare with next. References to areas that are gone are dropped
    // as well.
    std::erase_if(_areas1, [this](const auto& area) { return !area || Holds(_areas0, area.Get()); });
    // Taken out first: a handler may drag on and name areas again.
    std::vector<engine::Ref<ActionArea>> left = std::move(_areas1);
    _areas1 = std::move(_areas0);
    _areas0.clear();
    // Checked again for each area, since an earlier handler may have destroyed it.
    for (const auto& area : left)
        if (area) onEachDifference(*area);
}

void ItemCompDraggableHovering::HoveringAreas::ForEachAndClear(const std::function<void(ActionArea&)>& func) {
    std::vector<engine::Ref<ActionArea>> all = std::move(_areas1);
    for (const auto& area : _areas0)
        if (!Holds(all, area.Get())) all.push_back(area);
    // Both sets are emptied before the handlers run, so areas they name belong to a new round and
    // are not wiped afterwards.
    _areas0.clear();
    _areas1.clear();
    for (const auto& area : all)
        if (area) func(*area);
}

void ItemCompDraggableHovering::Describe(engine::Type<ItemCompDraggableHovering>& type) {
    type.Base<ItemComp>().Requires<ItemDraggable>();
}

void ItemCompDraggableHovering::OnEnable() {
    _itemDraggable = GetComponent<ItemDraggable>();
    if (!_itemDraggable) return;
    _itemDraggable->OnItemHoveringOverArea.Add(this, &ItemCompDraggableHovering::HandleHovering);
    _itemDraggable->OnItemDragging.Add(this, &ItemCompDraggableHovering::HandleDragging);
    _itemDraggable->OnItemDragStart.Add(this, &ItemCompDraggableHovering::HandleDragStartOrEnd);
    _itemDraggable->OnItemDragEnd.Add(this, &ItemCompDraggableHovering::HandleDragStartOrEnd);
}

void ItemCompDraggableHovering::OnDisable() {
    ItemComp::OnDisable();
    // The item may be gone before this component is disabled; then there is nothing to unsubscribe
    // from.
    if (ItemDraggable* item = _itemDraggable.Get()) {
        item->OnItemHoveringOverArea.Remove(this, &ItemCompDraggableHovering::HandleHovering);
        item->OnItemDragging.Remove(this, &ItemCompDraggableHovering::HandleDragging);
        item->OnItemDragStart.Remove(this, &ItemCompDraggableHovering::HandleDragStartOrEnd);
        item->OnItemDragEnd.Remove(this, &ItemCompDraggableHovering::HandleDragStartOrEnd);
    }
}

void ItemCompDraggableHovering::HandleDragging(ItemDraggable& item) {
    // Held as a reference that can turn null, because a listener may destroy the item between two
    // areas.
    engine::Ref<ItemDraggable> held(item);
    // The item raises its dragging event before it looks for areas, so the current set here holds
    // what the previous update named. That is why an end comes one update late.
    hoveringAreas.TakeDifferenceAndSwap([this, held](ActionArea& area) {
        OnItemHoveringEnd.Raise(area);
        if (held)
            if (auto hovering = area.GetComponent<ActionAreaCompHovering>()) hovering->RaiseItemStopHovering(*held);
    });
}

void ItemCompDraggableHovering::HandleHovering(ActionArea& area) {
    // The set ignores repeats, but the notices below go out for each call, so listeners hear of
    // the same area on each update.
    hoveringAreas.Add(area);
    if (_itemDraggable)
        if (auto hovering = area.GetComponent<ActionAreaCompHovering>()) hovering->RaiseItemHovering(*_itemDraggable);
    OnItemHovering.Raise(area);
}

void ItemCompDraggableHovering::HandleDragStartOrEnd(ItemDraggable& item) {
    engine::Ref<ItemDraggable> held(item);
    hoveringAreas.ForEachAndClear([this, held](ActionArea& area) {
        if (held)
            if (auto hovering = area.GetComponent<ActionAreaCompHovering>()) hovering->RaiseItemStopHovering(*held);
        OnItemHoveringEnd.Raise(area);
    });
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemCompDraggableHovering)
