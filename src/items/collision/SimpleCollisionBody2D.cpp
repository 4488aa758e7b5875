/*
 * Ties a body's contact tracking to its enabled state: enabling registers it with an empty contact
 * list, and disabling drops that list.
 */
#include "items/collision/SimpleCollisionBody2D.h"

#include "items/collision/SimpleCollisionSystem2D.h"

namespace QV::Brel::Core {

void SimpleCollisionBody2D::Describe(engine::Type<SimpleCollisionBody2D>& type) {
    type.Field("_collider", &SimpleCollisionBody2D::_collider);
}

void SimpleCollisionBody2D::OnEnable() {
    if (auto system = SimpleCollisionSystem2D::Instance()) system->RegisterCollisionBody(*this);
}

void SimpleCollisionBody2D::OnDisable() {
    // As the contacts go with the entry, enabling again raises enter anew for whatever is still
    // touched.
    if (SimpleCollisionSystem2D::HasInstance()) SimpleCollisionSystem2D::Instance()->UnregisterCollisionBody(*this);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SimpleCollisionBody2D)
