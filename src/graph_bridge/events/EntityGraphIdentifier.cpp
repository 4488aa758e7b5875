#include "graph_bridge/events/EntityGraphIdentifier.h"

#include <algorithm>

#include "engine/core/Entity.h"

namespace QV::Brel::Core::VisualScripting {

void EntityGraphIdentifier::Describe(engine::Type<EntityGraphIdentifier>& type) {
    type.Field("_identifiers", &EntityGraphIdentifier::_identifiers);
}

bool EntityGraphIdentifier::Contains(const engine::Entity& entity, std::string_view identifier) {
    auto carried = entity.GetComponent<EntityGraphIdentifier>();
    return carried && std::ranges::find(carried->_identifiers, identifier) != carried->_identifiers.end();
}

bool EntityGraphIdentifier::ContainsAny(const engine::Entity& entity, std::span<const std::string> identifiers) {
    auto carried = entity.GetComponent<EntityGraphIdentifier>();
    if (!carried) return false;
    return std::ranges::any_of(carried->_identifiers, [&](const std::string& own) {
        return std::ranges::find(identifiers, own) != identifiers.end();
    });
}

bool EntityGraphIdentifier::ContainsNothing(const engine::Entity& entity) {
    auto carried = entity.GetComponent<EntityGraphIdentifier>();
    return !carried || carried->_identifiers.empty();
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::EntityGraphIdentifier)
