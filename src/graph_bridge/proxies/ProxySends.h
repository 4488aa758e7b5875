#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Value.h"
#include "engine/graph/GraphEvents.h"
#include "graph_bridge/events/GraphCustomEventProxy.h"

namespace QV::Brel::Core::VisualScripting {

/// The two ways a proxy hands an event to the graphs: guarded, where a failing graph is logged and the code event's
/// other listeners still run, and direct, where the failure reaches the code that raised the event.
struct ProxySends {
    template <class T, class... A>
    static void Guarded(const engine::Ref<engine::Entity>& target, std::string_view name, A&&... arguments) {
        std::array<engine::Value, sizeof...(A)> values{engine::Value(std::forward<A>(arguments))...};
        GraphCustomEventProxy<T>::Trigger(target, name, values);
    }
    template <class... A>
    static void Direct(const engine::Ref<engine::Entity>& target, std::string_view name, A&&... arguments) {
        engine::GraphEvents::Raise(target, name, std::forward<A>(arguments)...);
    }
};

} // namespace QV::Brel::Core::VisualScripting
