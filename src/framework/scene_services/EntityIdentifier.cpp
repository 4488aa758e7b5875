/*
 * Answers tag questions about an entity from the string list of its identifier component. The
 * checks go through GetIdentifiers, so a missing component and an empty list give the same
 * answers.
 */
#include "framework/scene_services/EntityIdentifier.h"

#include <algorithm>

namespace JX::FromBrel::Game {

void EntityIdentifier::Describe(engine::Type<EntityIdentifier>& type) {
    type.Field("_identifiers", &EntityIdentifier::_identifiers);
}

std::span<const std::string> EntityIdentifier::GetIdentifiers(const engine::Entity& entity) {
    auto identifier = entity.GetComponent<EntityIdentifier>();
    if (!identifier) return {};
    // The span views the component's own vector, so it must not be used after that list changes or
    // the component is gone.
    return identifier->_identifiers;
}

bool EntityIdentifier::Contains(const engine::Entity& entity, std::string_view identifier) {
    auto own = GetIdentifiers(entity);
    return std::find(own.begin(), own.end(), identifier) != own.end();
}

bool EntityIdentifier::ContainsAny(const engine::Entity& entity, std::span<const std::string> identifiers) {
    auto own = GetIdentifiers(entity);
    // False when either side is empty.
    return std::any_of(own.begin(), own.end(), [&](const std::string& mine) {
        return std::find(identifiers.begin(), identifiers.end(), mine) != identifiers.end();
    });
}

bool EntityIdentifier::ContainsNothing(const engine::Entity& entity) {
    return GetIdentifiers(entity).empty();
}

} // namespace JX::FromBrel::Game

ENGINE_REGISTER(JX::FromBrel::Game::EntityIdentifier)
