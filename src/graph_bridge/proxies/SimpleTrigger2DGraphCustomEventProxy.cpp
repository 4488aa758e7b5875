/*
 * Relays a trigger's enter and exit events to the receiver's graphs while the proxy is enabled.
 * Both handlers use the guarded path and send the trigger first and the collider second, so a
 * graph can treat the two events alike.
 */
#include "graph_bridge/proxies/SimpleTrigger2DGraphCustomEventProxy.h"

#include "engine/physics/Collider2D.h"
#include "graph_bridge/proxies/ProxySends.h"

namespace QV::Brel::Core::VisualScripting {

using Self = SimpleTrigger2DGraphCustomEventProxy;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::OnEnable() {
    SimpleTrigger2D* from = From().Get();
    // With no source neither listener is added, and the proxy stays silent until it is enabled
    // again with one.
    if (!from) return;
    from->OnEnterSimpleTrigger2D.Add(this, &Self::HandleEnter);
    from->OnExitSimpleTrigger2D.Add(this, &Self::HandleExit);
}

void Self::OnDisable() {
    SimpleTrigger2D* from = From().Get();
    if (!from) return;
    from->OnEnterSimpleTrigger2D.Remove(this, &Self::HandleEnter);
    from->OnExitSimpleTrigger2D.Remove(this, &Self::HandleExit);
}

void Self::HandleEnter(engine::Collider2D& collider) {
    ProxySends::Guarded<SimpleTrigger2D>(To(), "OnEnterSimpleTrigger2D", From().Get(), &collider);
}
void Self::HandleExit(engine::Collider2D& collider) {
    ProxySends::Guarded<SimpleTrigger2D>(To(), "OnExitSimpleTrigger2D", From().Get(), &collider);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::SimpleTrigger2DGraphCustomEventProxy)
