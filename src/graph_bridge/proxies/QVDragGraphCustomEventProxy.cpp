/*
 * Relays a drag's start, movement and end to graphs on the proxy's own entity. Listeners are
 * attached to the source QVDrag on enable and detached on disable, and each handler raises its
 * event directly with the drag as sole argument, so nothing here catches a graph's failure.
 */
#include "graph_bridge/proxies/QVDragGraphCustomEventProxy.h"

#include "graph_bridge/proxies/ProxySends.h"

namespace QV::Brel::Core::VisualScripting {

using Self = QVDragGraphCustomEventProxy;
using QVCommon::QVDrag;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::OnEnable() {
    QVDrag* from = From().Get();
    if (!from) return;
    from->OnDragStart.Add(this, &Self::HandleDragStart);
    from->OnDragging.Add(this, &Self::HandleDragging);
    from->OnDragEnd.Add(this, &Self::HandleDragEnd);
}

void Self::OnDisable() {
    QVDrag* from = From().Get();
    if (!from) return;
    from->OnDragStart.Remove(this, &Self::HandleDragStart);
    from->OnDragging.Remove(this, &Self::HandleDragging);
    from->OnDragEnd.Remove(this, &Self::HandleDragEnd);
}

void Self::HandleDragStart(QVDrag& drag) {
    // The target is GetEntity(), not To(): the event is raised where this proxy sits, whatever
    // receiver is set.
    ProxySends::Direct(engine::Ref<engine::Entity>(GetEntity()), "OnDragStart", &drag);
}
void Self::HandleDragging(QVDrag& drag) {
    ProxySends::Direct(engine::Ref<engine::Entity>(GetEntity()), "OnDragging", &drag);
}
void Self::HandleDragEnd(QVDrag& drag) {
    ProxySends::Direct(engine::Ref<engine::Entity>(GetEntity()), "OnDragEnd", &drag);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::QVDragGraphCustomEventProxy)
