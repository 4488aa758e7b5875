#pragma once

#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "items/areas/ActionArea.h"
#include "items/areas/ActionAreaCompHovering.h"
#include "items/draggable/ItemCompDraggableHovering.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of an area's own entity which dragged item hovers over it and when it has gone. A graph's
/// failure reaches the dragged item.
class ActionAreaCompHoveringGraphCustomEventProxy : public GraphCustomEventProxy<ActionAreaCompHovering> {
public:
    static void Describe(engine::Type<ActionAreaCompHoveringGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleHovering(ItemDraggable& item);
    void HandleStopHovering(ItemDraggable& item);
};

/// Tells the graphs of a dragged item's own entity over which areas it hovers and when it has left one, the item
/// first. A graph's failure reaches the item.
class ItemCompDraggableHoveringGraphCustomEventProxy : public GraphCustomEventProxy<ItemCompDraggableHovering> {
public:
    static void Describe(engine::Type<ItemCompDraggableHoveringGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleHovering(ActionArea& area);
    void HandleHoveringEnd(ActionArea& area);
};

/// The names the area's hovering proxy raises, in this order.
enum class ActionAreaCompHoveringGraphCustomEvents : int { OnItemHovering = 0, OnItemStopHovering = 1 };
/// The names the item's hovering proxy raises, in this order.
enum class ItemCompDraggableHoveringGraphCustomEvent : int { OnItemHoveringEnd = 0, OnItemHovering = 1 };

} // namespace QV::Brel::Core::VisualScripting
