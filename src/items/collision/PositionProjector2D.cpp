/*
 * Enters a projector in the collision system while it is enabled, so that the system can find it
 * by layer.
 */
#include "items/collision/PositionProjector2D.h"

#include "items/collision/SimpleCollisionSystem2D.h"

namespace QV::Brel::Core {

void PositionProjector2D::Describe(engine::Type<PositionProjector2D>&) {}

void PositionProjector2D::OnEnable() {
    if (auto system = SimpleCollisionSystem2D::Instance()) system->RegisterProjector(*this);
}

void PositionProjector2D::OnDisable() {
    // HasInstance is asked first because Instance may create the system, which is pointless just
    // to leave it.
    if (SimpleCollisionSystem2D::HasInstance()) SimpleCollisionSystem2D::Instance()->UnregisterProjector(*this);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::PositionProjector2D)
