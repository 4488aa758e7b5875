/*
 * Forwards hovering events to graphs from both sides, the area's and the item's. Each proxy hooks
 * its source on enabling and unhooks it on disabling, but sends to the entity it sits on itself,
 * so the receiver setting has no effect here.
 */
#include "graph_bridge/proxies/HoveringGraphCustomEventProxies.h"

#include "graph_bridge/proxies/ProxySends.h"

namespace QV::Brel::Core::VisualScripting {

using AreaProxy = ActionAreaCompHoveringGraphCustomEventProxy;
using ItemProxy = ItemCompDraggableHoveringGraphCustomEventProxy;

void AreaProxy::Describe(engine::Type<AreaProxy>& type) {
    DescribeProxy(type);
}

void AreaProxy::OnEnable() {
    ActionAreaCompHovering* from = From().Get();
    if (!from) return;
    from->OnItemHovering.Add(this, &AreaProxy::HandleHovering);
    from->OnItemStopHovering.Add(this, &AreaProxy::HandleStopHovering);
}

void AreaProxy::OnDisable() {
    // The source must be unchanged since OnEnable for the handlers to come off the right
    // component.
    ActionAreaCompHovering* from = From().Get();
    if (!from) return;
    from->OnItemHovering.Remove(this, &AreaProxy::HandleHovering);
    from->OnItemStopHovering.Remove(this, &AreaProxy::HandleStopHovering);
}

void AreaProxy::HandleHovering(ItemDraggable& item) {
    // Only the item is sent; the area is left for the graph to know from its own entity.
    ProxySends::Direct(engine::Ref<engine::Entity>(GetEntity()), "OnItemHovering", &item);
}

void AreaProxy::HandleStopHovering(ItemDraggable& item) {
    ProxySends::Direct(engine::Ref<engine::Entity>(GetEntity()), "OnItemStopHovering", &item);
}

void ItemProxy::Describe(engine::Type<ItemProxy>& type) {
    DescribeProxy(type);
}

void ItemProxy::OnEnable() {
    ItemCompDraggableHovering* from = From().Get();
    if (!from) return;
    from->OnItemHovering.Add(this, &ItemProxy::HandleHovering);
    from->OnItemHoveringEnd.Add(this, &ItemProxy::HandleHoveringEnd);
}

void ItemProxy::OnDisable() {
    ItemCompDraggableHovering* from = From().Get();
    if (!from) return;
    from->OnItemHovering.Remove(this, &ItemProxy::HandleHovering);
    from->OnItemHoveringEnd.Remove(this, &ItemProxy::HandleHoveringEnd);
}

void ItemProxy::HandleHovering(ActionArea& area) {
    // The area's proxy raises this same name with one argument, the item, while here there are
    // two. The first is the hovering component, not the ItemDraggable.
    ProxySends::Direct(engine::Ref<engine::Entity>(GetEntity()), "OnItemHovering", From().Get(), &area);
}

void ItemProxy::HandleHoveringEnd(ActionArea& area) {
    // The ending has a different name on this side: the area's proxy calls it OnItemStopHovering.
    ProxySends::Direct(engine::Ref<engine::Entity>(GetEntity()), "OnItemHoveringEnd", From().Get(), &area);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::ActionAreaCompHoveringGraphCustomEventProxy)
ENGINE_REGISTER(QV::Brel::Core::VisualScripting::ItemCompDraggableHoveringGraphCustomEventProxy)
