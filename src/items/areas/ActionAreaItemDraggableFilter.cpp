/*
 * Answers an area's accept question through a callback installed when the component is made.
 * IsAccept is virtual and the callback calls it on the filter, so a derived filter can add tests
 * of its own. The size test runs first and the area's state second, and an item must pass both.
 */
#include "items/areas/ActionAreaItemDraggableFilter.h"

#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

void ActionAreaItemDraggableFilter::Describe(engine::Type<ActionAreaItemDraggableFilter>& type) {
    type.Field("_acceptedItemFilterType", &ActionAreaItemDraggableFilter::_acceptedItemFilterType)
        .Field("_acceptedItemSizes", &ActionAreaItemDraggableFilter::_acceptedItemSizes);
}

void ActionAreaItemDraggableFilter::OnMade() {
    ActionArea = GetComponent<Core::ActionArea>();
    if (!ActionArea) return;
    // A filter that has gone takes its answers with it: the area then takes nothing rather than reading a dead one.
    engine::Ref<ActionAreaItemDraggableFilter> self(this);
    ActionArea->ItemDraggableFilterDelegate = [self](ItemDraggable& item, bool ignoreActiveStatus) {
        ActionAreaItemDraggableFilter* filter = self.Get();
        return filter && filter->IsAccept(item, ignoreActiveStatus);
    };
}

bool ActionAreaItemDraggableFilter::IsAccept(ItemDraggable& itemDraggable, bool ignoreActiveStatus) {
    if (IsFilteringBySize() && !IsItemSizeAccepted(itemDraggable.Size())) return false;
    return IsFilteredByActiveStatus(ignoreActiveStatus);
}

bool ActionAreaItemDraggableFilter::IsFilteringBySize() const {
    // With the Size bit unset, the size mask is not looked at, whatever it holds.
    return (static_cast<int>(_acceptedItemFilterType) & static_cast<int>(AcceptedItemFilterType::Size)) != 0;
}

bool ActionAreaItemDraggableFilter::IsItemSizeAccepted(ItemDraggableSize itemSize) const {
    // All bits of the item's size must be in the mask: with mask 6, size 2 passes (2 & 6 = 2) and
    // size 1 fails (1 & 6 = 0).
    return (itemSize & _acceptedItemSizes) == itemSize;
}

bool ActionAreaItemDraggableFilter::IsFilteredByActiveStatus(bool ignoreActiveStatus) const {
    if (ignoreActiveStatus) return true;
    // An area that has gone counts as not active.
    const Core::ActionArea* area = ActionArea.Get();
    return area && area->CurrentState() == ObjectState::Active;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaItemDraggableFilter)
