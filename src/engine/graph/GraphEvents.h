#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

class Entity;

/// Named events raised on an entity, heard by its graphs (in component order) and then by code hooked there.
/// Raising is synchronous and re-entrant, exceptions reach the raiser, and a dead or doomed entity hears nothing.
/// Graphs hear while their machine is active and enabled; hooks hear as long as the entity and their owner live.
class GraphEvents {
public:
    using Callback = std::function<void(std::span<const Value>)>;
    using AnyCallback = std::function<void(std::string_view name, std::span<const Value>)>;

    template <class... A>
    static void Raise(const Ref<Entity>& entity, std::string_view name, A&&... arguments) {
        std::array<Value, sizeof...(A)> values{Value(std::forward<A>(arguments))...};
        RaiseWith(entity, name, values);
    }
    static void RaiseWith(const Ref<Entity>& entity, std::string_view name, std::span<const Value> arguments);

    // The callback lives as long as its owner (null: until unhooked). Returns an id for Unhook.
    static int Hook(Entity& entity, std::string_view name, const Object* owner, Callback callback);
    // Hears every event raised on the entity, with its name; relays and dispatchers by name use it.
    static int HookAll(Entity& entity, const Object* owner, AnyCallback callback);
    static void Unhook(int id);
    // Drops every hook, for a fresh start in tests.
    static void Clear();
};

} // namespace engine
