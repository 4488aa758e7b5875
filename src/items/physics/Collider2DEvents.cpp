/*
 * Registers the collision relay with the engine and requires a Rigidbody2D beside it.
 */
#include "items/physics/Collider2DEvents.h"

#include "engine/physics/Rigidbody2D.h"

namespace QV::Brel::Core {

void Collider2DEvents::Describe(engine::Type<Collider2DEvents>& type) {
    type.Requires<engine::Rigidbody2D>();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::Collider2DEvents)
