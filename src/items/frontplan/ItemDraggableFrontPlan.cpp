/*
 * Keeps the list of things being dragged and draws them in front of the scene, the latest on top.
 * Registered items report their drags through events, which pass through private handlers to the
 * HandleDrag methods; these also take other draggable sorting proxies directly. A position in the
 * list is the sorting level, so the list and the render orders must change together.
 */
#include "items/frontplan/ItemDraggableFrontPlan.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "items/draggable/ItemDraggable.h"
#include "items/frontplan/DraggableSortingLayerController.h"
#include "scene/ids/MyListPool.h"

namespace QV::Brel::Core {

void ItemDraggableFrontPlan::Describe(engine::Type<ItemDraggableFrontPlan>& type) {
    type.Base<engine::Component>().Field("frontPlanTransform", &ItemDraggableFrontPlan::frontPlanTransform);
}

void ItemDraggableFrontPlan::RegisterItemDraggable(ItemDraggable& item) {
    item.OnItemDragStart.Add(this, &ItemDraggableFrontPlan::OnItemDragStartHandler);
    item.OnItemDragging.Add(this, &ItemDraggableFrontPlan::OnItemDraggingHandler);
    item.OnItemDragEnd.Add(this, &ItemDraggableFrontPlan::OnItemDragEndHandler);
}

void ItemDraggableFrontPlan::UnregisterItemDraggable(ItemDraggable& item) {
    item.OnItemDragStart.Remove(this, &ItemDraggableFrontPlan::OnItemDragStartHandler);
    item.OnItemDragging.Remove(this, &ItemDraggableFrontPlan::OnItemDraggingHandler);
    item.OnItemDragEnd.Remove(this, &ItemDraggableFrontPlan::OnItemDragEndHandler);
}

void ItemDraggableFrontPlan::ReleaseAllDraggedItemDraggables() {
    // Stopping a drag can lead back to HandleDragEnd, which erases from the list, so the loop
    // walks a copy.
    auto copy = Utility::MyListPool::AllocList(_itemDraggablesInUse);
    for (const engine::Ref<IDraggableSortingProxy>& entry : copy) {
        // An item destroyed in mid-drag leaves an empty entry, which has no drag to stop.
        if (IDraggableSortingProxy* live = entry.Get()) live->StopDragging();
    }
    Utility::MyListPool::Release(copy);
}

void ItemDraggableFrontPlan::HandleDragStart(IDraggableSortingProxy& item) {
    // The size is read before the item is added, so it equals the item's coming index: the first
    // gets level 0, the second level 1.
    DraggableSortingLayerController::Instance().SetProperSortingAndLayer(item.SortingProxy(),
                                                                         static_cast<int>(_itemDraggablesInUse.size()));
    _itemDraggablesInUse.emplace_back(&item);
    if (engine::Transform* plane = frontPlanTransform.Get()) item.GetEntity().GetTransform().SetParent(plane, true);
    // Raised last, so listeners find the item already sorted, listed and, if a plane is set, moved
    // under it.
    if (!OnItemDragStart.Empty()) OnItemDragStart.Raise(item);
}

void ItemDraggableFrontPlan::HandleDragging(IDraggableSortingProxy& item) {
    if (!OnItemDragging.Empty()) OnItemDragging.Raise(item);
}

void ItemDraggableFrontPlan::HandleDragEnd(IDraggableSortingProxy& item) {
    // Entries of destroyed items are dropped along with the ended one, so the loop below can use
    // each entry without a null check.
    std::erase_if(_itemDraggablesInUse, [&item](const engine::Ref<IDraggableSortingProxy>& entry) {
        IDraggableSortingProxy* live = entry.Get();
        return !live || live == &item;
    });
    auto& controller = DraggableSortingLayerController::Instance();
    // Closing the gap keeps levels equal to indices. If B of A, B, C ends, C drops from level 2 to
    // 1, and its order from 280 to 140. Otherwise the next drag would start at level 2, the one C
    // still held.
    for (size_t i = 0; i < _itemDraggablesInUse.size(); ++i)
        controller.SetProperSortingAndLayer(_itemDraggablesInUse[i]->SortingProxy(), static_cast<int>(i));
    if (!OnItemDragEnd.Empty()) OnItemDragEnd.Raise(item);
}

// The item events carry an ItemDraggable, so these three handlers only pass it on as a sorting
// proxy to the shared methods.
void ItemDraggableFrontPlan::OnItemDragStartHandler(ItemDraggable& item) {
    HandleDragStart(item);
}
void ItemDraggableFrontPlan::OnItemDraggingHandler(ItemDraggable& item) {
    HandleDragging(item);
}
void ItemDraggableFrontPlan::OnItemDragEndHandler(ItemDraggable& item) {
    HandleDragEnd(item);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemDraggableFrontPlan)
