/*
 * Connects a tappable's four touch events to graph events while the proxy is enabled. Each handler
 * raises on the receiver through the guarded path with the tappable as argument 0; touch down and
 * dragging add positions and the boxed hit, while touch up and tap send the tappable alone.
 */
#include "graph_bridge/proxies/ObjectTappableGraphCustomEventProxy.h"

#include "graph_bridge/proxies/ProxySends.h"

namespace QV::Brel::Core::VisualScripting {

using Self = ObjectTappableGraphCustomEventProxy;
using QVCommon::QVRaycastHit;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::OnEnable() {
    ObjectTappable* from = From().Get();
    if (!from) return;
    from->OnTouchDown.Add(this, &Self::HandleTouchDown);
    from->OnTouchDragging.Add(this, &Self::HandleTouchDragging);
    from->OnTouchUp.Add(this, &Self::HandleTouchUp);
    from->OnTouchAndRelease.Add(this, &Self::HandleTouchAndRelease);
}

void Self::OnDisable() {
    ObjectTappable* from = From().Get();
    if (!from) return;
    from->OnTouchDown.Remove(this, &Self::HandleTouchDown);
    from->OnTouchDragging.Remove(this, &Self::HandleTouchDragging);
    from->OnTouchUp.Remove(this, &Self::HandleTouchUp);
    from->OnTouchAndRelease.Remove(this, &Self::HandleTouchAndRelease);
}

void Self::HandleTouchDown(QVRaycastHit hit) {
    ProxySends::Guarded<ObjectTappable>(To(), "OnTouchDown", From().Get(), hit.worldPosition,
                                        engine::Value::Boxed(hit));
}

void Self::HandleTouchDragging(QVRaycastHit hit) {
    // A hit may come without a touch, and the screen position is then a default vector. It goes
    // before the world position, which is therefore argument 2 here but argument 1 in OnTouchDown.
    engine::Vector2 screen = hit.touch ? hit.touch->touchPosition : engine::Vector2{};
    ProxySends::Guarded<ObjectTappable>(To(), "OnTouchDragging", From().Get(), screen, hit.worldPosition,
                                        engine::Value::Boxed(hit));
}

void Self::HandleTouchUp(QVCommon::QVTouch&) {
    ProxySends::Guarded<ObjectTappable>(To(), "OnTouchUp", From().Get());
}

void Self::HandleTouchAndRelease(QVRaycastHit) {
    ProxySends::Guarded<ObjectTappable>(To(), "OnTouchAndRelease", From().Get());
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::ObjectTappableGraphCustomEventProxy)
