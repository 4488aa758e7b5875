#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace QV::Brel::Core::VisualScripting {

/// Names that triggers and graphs test an entity by. Comparisons are exact, case included; an entity without this
/// component, or with an empty list, carries none.
class EntityGraphIdentifier : public engine::Component {
public:
    static void Describe(engine::Type<EntityGraphIdentifier>& type);

    static bool Contains(const engine::Entity& entity, std::string_view identifier);
    static bool ContainsAny(const engine::Entity& entity, std::span<const std::string> identifiers);
    static bool ComponentContains(const engine::Component& component, std::string_view identifier) {
        return Contains(component.GetEntity(), identifier);
    }
    static bool ContainsNothing(const engine::Entity& entity);
    static bool ComponentContainsNothing(const engine::Component& component) {
        return ContainsNothing(component.GetEntity());
    }

    const std::vector<std::string>& Identifiers() const { return _identifiers; }
    void SetIdentifiers(std::vector<std::string> identifiers) { _identifiers = std::move(identifiers); }

private:
    std::vector<std::string> _identifiers;
};

} // namespace QV::Brel::Core::VisualScripting
