/*
 * Listens to an attach area and switches physics on for items that come to rest there and off for
 * items that leave. The arrival steps run in a fixed order: gravity, contact test, dynamic body,
 * placed event. Listeners on the item's physics component depend on that order.
 */
#include "items/physics/ActionAreaCompPhysics.h"

#include "engine/core/Entity.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/draggable/ItemDraggable.h"
#include "items/physics/ItemCompPhysics.h"

namespace QV::Brel::Core {

void ActionAreaCompPhysics::Describe(engine::Type<ActionAreaCompPhysics>& type) {
    type.Requires<ActionAreaAttach>().Field("_gravityScale", &ActionAreaCompPhysics::_gravityScale);
}

void ActionAreaCompPhysics::OnMade() {
    _area = GetComponent<ActionAreaAttach>();
}

void ActionAreaCompPhysics::OnEnable() {
    if (!_area) return;
    _area->OnItemInPosition.Add(this, &ActionAreaCompPhysics::HandleItemInPosition);
    _area->OnItemDetached.Add(this, &ActionAreaCompPhysics::HandleItemDetached);
}

void ActionAreaCompPhysics::OnDisable() {
    if (!_area) return;
    _area->OnItemInPosition.Remove(this, &ActionAreaCompPhysics::HandleItemInPosition);
    _area->OnItemDetached.Remove(this, &ActionAreaCompPhysics::HandleItemDetached);
}

void ActionAreaCompPhysics::HandleItemInPosition(ActionAreaAttach&, ItemDraggable& item) {
    engine::Ref<ItemCompPhysics> physics = item.GetComponent<ItemCompPhysics>();
    if (!physics) {
        // The added component stays on the item after it leaves, so the next arrival finds it,
        // still marked as static.
        physics = engine::Ref<ItemCompPhysics>(item.GetEntity().AddComponent<ItemCompPhysics>());
        physics->SetAsStaticCollider();
    }
    physics->SetGravityScale(_gravityScale);
    // The overlap test sees the item still kinematic and on its old layer.
    physics->NotifyWillPlaceItem(*this);
    // Must come before the placed event: a listener may throw the item from there, and a kinematic
    // body does not respond to forces.
    physics->EnablePhysics(true);
    physics->NotifyItemPlaced(*this);
}

void ActionAreaCompPhysics::HandleItemDetached(ActionAreaAttach&, ItemDraggable& item) {
    engine::Ref<ItemCompPhysics> physics = item.GetComponent<ItemCompPhysics>();
    if (!physics) return;
    // Switched off first, so listeners to the detach event find the item already still and back on
    // the default layer.
    physics->EnablePhysics(false);
    physics->NotifyItemDetached(*this);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaCompPhysics)
