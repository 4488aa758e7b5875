#pragma once

#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"

namespace JX::FromBrel::Game {

/// Handler components that an entity gets by the components it carries: a handler registered with its required
/// types is added to every injected entity that has all of them.
class EntityAspects {
public:
    // A handler type and the component types it requires, in registration order.
    using HandlerList = std::vector<std::pair<const engine::TypeInfo*, std::vector<const engine::TypeInfo*>>>;

    static const HandlerList& Handlers() { return HandlersStore(); }

    // Throws when the handler type is registered already.
    template <class THandler, class... TRequired>
    static void RegisterHandler() {
        RegisterHandler(engine::Registry::Of<THandler>(), {&engine::Registry::Of<TRequired>()...});
    }
    static void RegisterHandler(const engine::TypeInfo& handler, std::vector<const engine::TypeInfo*> required);

    // Adds a fresh component of each qualifying handler, also when the entity has one already.
    static void Inject(engine::Entity& entity);

private:
    static HandlerList& HandlersStore();
};

} // namespace JX::FromBrel::Game
