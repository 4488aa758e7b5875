/*
 * Forwards an item's physics events to graphs while the proxy is enabled. Each event leads with
 * the item's physics component, read from the source when sending, followed by what the code event
 * brought: an area, a set of colliders or a collision. OnEnable and OnDisable must stay in step,
 * event for event.
 */
#include "graph_bridge/proxies/ItemCompPhysicsGraphCustomEventProxy.h"

#include "graph_bridge/proxies/ProxySends.h"
#include "items/physics/ActionAreaCompPhysics.h"

namespace QV::Brel::Core::VisualScripting {

using Self = ItemCompPhysicsGraphCustomEventProxy;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::OnEnable() {
    ItemCompPhysics* from = From().Get();
    // No source means no hooks, and the proxy stays silent until it is enabled again with one set.
    if (!from) return;
    from->OnPhysicsWillPlaceItem.Add(this, &Self::HandleWillPlace);
    from->OnPhysicsItemPlaced.Add(this, &Self::HandlePlaced);
    from->OnPhysicsItemDetached.Add(this, &Self::HandleDetached);
    from->OnPhysicsItemFirstContactWithOthers.Add(this, &Self::HandleFirstContacts);
    from->OnPhysicsCollisionEnter2D.Add(this, &Self::HandleCollisionEnter);
}

void Self::OnDisable() {
    // Removal relies on the source being the component hooked in OnEnable.
    ItemCompPhysics* from = From().Get();
    if (!from) return;
    from->OnPhysicsWillPlaceItem.Remove(this, &Self::HandleWillPlace);
    from->OnPhysicsItemPlaced.Remove(this, &Self::HandlePlaced);
    from->OnPhysicsItemDetached.Remove(this, &Self::HandleDetached);
    from->OnPhysicsItemFirstContactWithOthers.Remove(this, &Self::HandleFirstContacts);
    from->OnPhysicsCollisionEnter2D.Remove(this, &Self::HandleCollisionEnter);
}

void Self::HandleWillPlace(ActionAreaCompPhysics& area) {
    ProxySends::Guarded<ItemCompPhysics>(To(), "OnPhysicsWillPlaceItem", From().Get(), &area);
}
void Self::HandlePlaced(ActionAreaCompPhysics& area) {
    ProxySends::Guarded<ItemCompPhysics>(To(), "OnPhysicsItemPlaced", From().Get(), &area);
}
void Self::HandleDetached(ActionAreaCompPhysics& area) {
    ProxySends::Guarded<ItemCompPhysics>(To(), "OnPhysicsItemDetached", From().Get(), &area);
}
// The shared result array: only its first `count` entries count, and only during the call.
void Self::HandleFirstContacts(std::span<const engine::Ref<engine::Collider2D>> colliders, int count) {
    // The span is boxed whole, not cut to the count: with a count of 3 a graph may read entries 0
    // to 2 and must ignore the rest.
    ProxySends::Guarded<ItemCompPhysics>(To(), "OnPhysicsItemFirstContactWithOthers", From().Get(),
                                         engine::Value::Boxed(colliders), count);
}
void Self::HandleCollisionEnter(const engine::Collision2D& collision) {
    // The collision travels boxed, like the colliders above, whereas components are passed as
    // pointers.
    ProxySends::Guarded<ItemCompPhysics>(To(), "OnPhysicsCollisionEnter2D", From().Get(),
                                         engine::Value::Boxed(collision));
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::ItemCompPhysicsGraphCustomEventProxy)
