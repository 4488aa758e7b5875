/*
 * Keeps one shared list of handler types with the component types they require, and adds the
 * fitting handlers to an entity. Inject works in registration order and reads the components anew
 * for each handler, so a handler added early can meet the requirement of a later one.
 */
#include "framework/scene_services/EntityAspects.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace JX::FromBrel::Game {

EntityAspects::HandlerList& EntityAspects::HandlersStore() {
    static HandlerList handlers;
    return handlers;
}

void EntityAspects::RegisterHandler(const engine::TypeInfo& handler, std::vector<const engine::TypeInfo*> required) {
    HandlerList& handlers = HandlersStore();
    // Types are compared by the address of their TypeInfo, not by name.
    bool known =
        std::any_of(handlers.begin(), handlers.end(), [&](const auto& entry) { return entry.first == &handler; });
    if (known) throw std::invalid_argument(fmt::format("EntityAspects: {} is registered already", handler.Name()));
    handlers.emplace_back(&handler, std::move(required));
}

void EntityAspects::Inject(engine::Entity& entity) {
    // A copy: a handler's "made" may register further handlers.
    HandlerList handlers = HandlersStore();
    for (const auto& [handler, required] : handlers) {
        std::vector<engine::Component*> components = entity.AllComponents();
        // A doomed component does not count as present. A handler registered without required
        // types qualifies for every injected entity.
        bool qualifies = std::all_of(required.begin(), required.end(), [&](const engine::TypeInfo* type) {
            return std::any_of(components.begin(), components.end(), [&](const engine::Component* component) {
                return !component->IsDoomed() && type->IsInstance(*component);
            });
        });
        if (qualifies) entity.AddComponent(*handler);
    }
}

} // namespace JX::FromBrel::Game
