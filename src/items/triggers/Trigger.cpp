/*
 * Raises an event for an entering collider whose entity has an ItemCompPhysics, handing listeners
 * that component; other colliders are dropped without notice.
 */
#include "items/triggers/Trigger.h"

#include "engine/core/Entity.h"

namespace QV::Brel::Core::Physics {

void Trigger::Describe(engine::Type<Trigger>&) {}

void Trigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (engine::Ref<ItemCompPhysics> physics = other.GetEntity().GetComponent<ItemCompPhysics>())
        OnItemEnterTrigger2D.Raise(*physics);
}

} // namespace QV::Brel::Core::Physics

ENGINE_REGISTER(QV::Brel::Core::Physics::Trigger)
