/*
 * Passes a raycast receiver's touch events on to graphs on the proxy's own entity. The four
 * handlers, attached while the proxy is enabled, differ only in the name they give; Send unpacks
 * the hit and raises the event directly.
 */
#include "graph_bridge/proxies/QVRaycastReceiverGraphCustomEventProxy.h"

#include "framework/input/QVTouch.h"
#include "graph_bridge/proxies/ProxySends.h"

namespace QV::Brel::Core::VisualScripting {

using Self = QVRaycastReceiverGraphCustomEventProxy;
using QVCommon::QVRaycastHit;
using QVCommon::QVRaycastReceiver;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::OnEnable() {
    QVRaycastReceiver* from = From().Get();
    if (!from) return;
    from->OnTouch.Add(this, &Self::HandleTouch);
    from->OnTouching.Add(this, &Self::HandleTouching);
    from->OnRelease.Add(this, &Self::HandleRelease);
    from->OnTouchAndRelease.Add(this, &Self::HandleTouchAndRelease);
}

void Self::OnDisable() {
    QVRaycastReceiver* from = From().Get();
    if (!from) return;
    from->OnTouch.Remove(this, &Self::HandleTouch);
    from->OnTouching.Remove(this, &Self::HandleTouching);
    from->OnRelease.Remove(this, &Self::HandleRelease);
    from->OnTouchAndRelease.Remove(this, &Self::HandleTouchAndRelease);
}

// Gives each event the same three arguments: receiver, screen position, world position. The screen
// position comes from the hit's touch; a hit without one sends a default vector in its place, so
// the world position stays argument 2 in either case.
void Self::Send(std::string_view name, const QVRaycastHit& hit) {
    engine::Vector2 screen = hit.touch ? hit.touch->touchPosition : engine::Vector2{};
    ProxySends::Direct(engine::Ref<engine::Entity>(GetEntity()), name, From().Get(), screen, hit.worldPosition);
}

void Self::HandleTouch(QVRaycastHit hit) {
    Send("OnTouch", hit);
}
void Self::HandleTouching(QVRaycastHit hit) {
    Send("OnTouching", hit);
}
void Self::HandleRelease(QVRaycastHit hit) {
    Send("OnRelease", hit);
}
void Self::HandleTouchAndRelease(QVRaycastHit hit) {
    Send("OnTouchAndRelease", hit);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::QVRaycastReceiverGraphCustomEventProxy)
