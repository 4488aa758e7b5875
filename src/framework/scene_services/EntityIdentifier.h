#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace JX::FromBrel::Game {

/// String tags on an entity, for triggers and scene logic to tell entities apart. Comparisons are ordinal.
class EntityIdentifier : public engine::Component {
public:
    static void Describe(engine::Type<EntityIdentifier>& type);

    // Empty when the entity has no identifier component.
    static std::span<const std::string> GetIdentifiers(const engine::Entity& entity);
    static bool Contains(const engine::Entity& entity, std::string_view identifier);
    static bool ContainsAny(const engine::Entity& entity, std::span<const std::string> identifiers);
    // No component, or one without strings.
    static bool ContainsNothing(const engine::Entity& entity);

    std::vector<std::string>& Identifiers() { return _identifiers; }

private:
    std::vector<std::string> _identifiers;
};

} // namespace JX::FromBrel::Game
