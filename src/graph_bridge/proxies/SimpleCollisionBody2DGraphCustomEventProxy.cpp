/*
 * Raises a graph event on the receiver when the source body reports a simple collision. The
 * handler is attached only while the proxy is enabled, and it sends directly, with the source body
 * first and the other collider second.
 */
#include "graph_bridge/proxies/SimpleCollisionBody2DGraphCustomEventProxy.h"

#include "graph_bridge/proxies/ProxySends.h"

namespace QV::Brel::Core::VisualScripting {

using Self = SimpleCollisionBody2DGraphCustomEventProxy;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::OnEnable() {
    if (SimpleCollisionBody2D* from = From().Get()) from->OnSimpleCollision2DEnter.Add(this, &Self::HandleEnter);
}

void Self::OnDisable() {
    if (SimpleCollisionBody2D* from = From().Get()) from->OnSimpleCollision2DEnter.Remove(this, &Self::HandleEnter);
}

void Self::HandleEnter(SimpleCollider2D& other) {
    ProxySends::Direct(To(), "OnSimpleCollision2DEnter", From().Get(), &other);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::SimpleCollisionBody2DGraphCustomEventProxy)
