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

void ItemCompDraggableHovering::Describe(engine::Type<ItemCompDraggableHovering>& type) {
    type.Requires<ItemDraggable>();
}

void ItemCompDraggableHovering::OnEnable() {
    _item = GetComponent<ItemDraggable>();
    if (!_item) return;
    _item->OnItemDragging.Add(this, &ItemCompDraggableHovering::HandleDragging);
    _item->OnItemHoveringOverArea.Add(this, &ItemCompDraggableHovering::HandleHovering);
    _item->OnItemDragEnd.Add(this, &ItemCompDraggableHovering::HandleDragEnd);
}

void ItemCompDraggableHovering::OnDisable() {
    if (ItemDraggable* item = _item.Get()) {
        item->OnItemDragging.Remove(this, &ItemCompDraggableHovering::HandleDragging);
        item->OnItemHoveringOverArea.Remove(this, &ItemCompDraggableHovering::HandleHovering);
        item->OnItemDragEnd.Remove(this, &ItemCompDraggableHovering::HandleDragEnd);
    }
    _current.clear();
    _previous.clear();
}

// A new update begins: what the last one named and this one's predecessor did not has been left.
void ItemCompDraggableHovering::HandleDragging(ItemDraggable&) {
    std::vector<engine::Ref<ActionArea>> left;
    for (const auto& area : _previous)
        if (area && !Holds(_current, area.Get())) left.push_back(area);
    _previous = std::move(_current);
    _current.clear();
    for (const auto& area : left)
        if (area) End(*area);
}

void ItemCompDraggableHovering::HandleHovering(ActionArea& area) {
    if (!Holds(_current, &area)) _current.emplace_back(area);
    OnItemHovering.Raise(area);
    if (_item)
        if (auto hovering = area.GetComponent<ActionAreaCompHovering>()) hovering->OnItemHovering.Raise(*_item);
}

void ItemCompDraggableHovering::HandleDragEnd(ItemDraggable&) {
    std::vector<engine::Ref<ActionArea>> all = std::move(_previous);
    for (const auto& area : _current)
        if (!Holds(all, area.Get())) all.push_back(area);
    _previous.clear();
    _current.clear();
    for (const auto& area : all)
        if (area) End(*area);
}

void ItemCompDraggableHovering::End(ActionArea& area) {
    OnItemHoveringEnd.Raise(area);
    if (_item)
        if (auto hovering = area.GetComponent<ActionAreaCompHovering>()) hovering->OnItemStopHovering.Raise(*_item);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemCompDraggableHovering)
