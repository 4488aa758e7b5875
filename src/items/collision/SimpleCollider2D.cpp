/*
 * Keeps a shape in the collision system's list from enabling to disabling; subclasses that
 * override OnEnable must still call this one to take part.
 */
#include "items/collision/SimpleCollider2D.h"

#include "items/collision/SimpleCollisionSystem2D.h"

namespace QV::Brel::Core {

void SimpleCollider2D::Describe(engine::Type<SimpleCollider2D>&) {}

void SimpleCollider2D::OnEnable() {
    if (auto system = SimpleCollisionSystem2D::Instance()) system->RegisterCollider(*this);
}

void SimpleCollider2D::OnDisable() {
    // Checked first so that leaving does not create a system.
    if (SimpleCollisionSystem2D::HasInstance()) SimpleCollisionSystem2D::Instance()->UnregisterCollider(*this);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SimpleCollider2D)
