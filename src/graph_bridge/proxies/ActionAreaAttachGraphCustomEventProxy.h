#pragma once

#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its receiver what happens to the items an attach area takes in: the area, then the item.
class ActionAreaAttachGraphCustomEventProxy : public GraphCustomEventProxy<ActionAreaAttach> {
public:
    static void Describe(engine::Type<ActionAreaAttachGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleWillTriggerAction(ActionAreaAttach& area, ItemDraggable& item);
    void HandleAttached(ActionAreaAttach& area, ItemDraggable& item);
    void HandleDetached(ActionAreaAttach& area, ItemDraggable& item);
    void HandleInPosition(ActionAreaAttach& area, ItemDraggable& item);
    void HandleIsHovering(ActionAreaAttach& area, ItemDraggable& item);
    void HandleTriggerActionFailed(ActionAreaAttach& area, ItemDraggable& item);
    void Send(std::string_view name, ItemDraggable& item);
};

} // namespace QV::Brel::Core::VisualScripting
