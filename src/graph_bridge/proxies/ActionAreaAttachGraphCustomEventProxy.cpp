/*
 * Forwards an attach area's item events to graphs while the proxy is enabled. OnEnable and
 * OnDisable hook and unhook the same set of handlers; each handler adds only its event name, and
 * Send builds the arguments in one place. A new event therefore needs a handler and a line in both
 * methods.
 */
#include "graph_bridge/proxies/ActionAreaAttachGraphCustomEventProxy.h"

#include "graph_bridge/proxies/ProxySends.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core::VisualScripting {

using Self = ActionAreaAttachGraphCustomEventProxy;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::OnEnable() {
    ActionAreaAttach* from = From().Get();
    // With no source nothing is hooked, and a source set later is not picked up until the next
    // enabling.
    if (!from) return;
    from->OnItemWillTriggerAction.Add(this, &Self::HandleWillTriggerAction);
    from->OnItemAttached.Add(this, &Self::HandleAttached);
    from->OnItemDetached.Add(this, &Self::HandleDetached);
    from->OnItemInPosition.Add(this, &Self::HandleInPosition);
    from->OnItemIsHovering.Add(this, &Self::HandleIsHovering);
    from->OnItemTriggerActionFailed.Add(this, &Self::HandleTriggerActionFailed);
}

void Self::OnDisable() {
    // The source is read again here, so it must still be the one hooked in OnEnable, or the
    // handlers stay on the earlier area.
    ActionAreaAttach* from = From().Get();
    if (!from) return;
    from->OnItemWillTriggerAction.Remove(this, &Self::HandleWillTriggerAction);
    from->OnItemAttached.Remove(this, &Self::HandleAttached);
    from->OnItemDetached.Remove(this, &Self::HandleDetached);
    from->OnItemInPosition.Remove(this, &Self::HandleInPosition);
    from->OnItemIsHovering.Remove(this, &Self::HandleIsHovering);
    from->OnItemTriggerActionFailed.Remove(this, &Self::HandleTriggerActionFailed);
}

// The area the code event names is left out: the proxy's source stands first.
void Self::Send(std::string_view name, ItemDraggable& item) {
    // Receiver and source are both read at the moment of sending, not remembered from OnEnable.
    ProxySends::Guarded<ActionAreaAttach>(To(), name, From().Get(), &item);
}

void Self::HandleWillTriggerAction(ActionAreaAttach&, ItemDraggable& item) {
    Send("OnItemWillTriggerAction", item);
}
void Self::HandleAttached(ActionAreaAttach&, ItemDraggable& item) {
    Send("OnItemAttached", item);
}
void Self::HandleDetached(ActionAreaAttach&, ItemDraggable& item) {
    Send("OnItemDetached", item);
}
void Self::HandleInPosition(ActionAreaAttach&, ItemDraggable& item) {
    Send("OnItemInPosition", item);
}
void Self::HandleIsHovering(ActionAreaAttach&, ItemDraggable& item) {
    Send("OnItemIsHovering", item);
}
void Self::HandleTriggerActionFailed(ActionAreaAttach&, ItemDraggable& item) {
    Send("OnItemTriggerActionFailed", item);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::ActionAreaAttachGraphCustomEventProxy)
