#pragma once

#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "items/physics/ItemCompPhysics.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its receiver how its item is handed to physics and what it meets there, each event with the
/// item's physics component first. A graph's failure is logged and goes no further.
class ItemCompPhysicsGraphCustomEventProxy : public GraphCustomEventProxy<ItemCompPhysics> {
public:
    static void Describe(engine::Type<ItemCompPhysicsGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleWillPlace(ActionAreaCompPhysics& area);
    void HandlePlaced(ActionAreaCompPhysics& area);
    void HandleDetached(ActionAreaCompPhysics& area);
    // A graph argument holds one object, not a list: the first collider stands for the shared buffer, whose first
    // `count` entries the graph may read during the call.
    void HandleFirstContacts(std::span<const engine::Ref<engine::Collider2D>> colliders, int count);
    // The collision is passed as the collider met.
    void HandleCollisionEnter(const engine::Collision2D& collision);
};

} // namespace QV::Brel::Core::VisualScripting
