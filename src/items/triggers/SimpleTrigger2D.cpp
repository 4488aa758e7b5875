/*
 * Relays the physics trigger callbacks as events, passing enter and exit through the same filter
 * so that a collider that does not count is silent both ways.
 */
#include "items/triggers/SimpleTrigger2D.h"

#include "engine/physics/Collider2D.h"
#include "graph_bridge/events/EntityGraphIdentifier.h"

namespace QV::Brel::Core {

void SimpleTrigger2D::Describe(engine::Type<SimpleTrigger2D>& type) {
    type.Field("_identifiers", &SimpleTrigger2D::_identifiers);
}

// An empty identifier list lets every collider count; otherwise the collider's own entity is
// asked.
bool SimpleTrigger2D::Counts(const engine::Collider2D& other) const {
    return _identifiers.empty() || VisualScripting::EntityGraphIdentifier::ContainsAny(other.GetEntity(), _identifiers);
}

void SimpleTrigger2D::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Counts(other)) OnEnterSimpleTrigger2D.Raise(other);
}

void SimpleTrigger2D::OnTriggerExit2D(engine::Collider2D& other) {
    if (Counts(other)) OnExitSimpleTrigger2D.Raise(other);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SimpleTrigger2D)
