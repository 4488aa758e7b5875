#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PersistentCall.h"

namespace JX::FromBrel::Game {

/// An event that both code and content listen to: code subscribes to `Listeners`, content wires `Calls`, which run
/// guarded after the code listeners.
template <class... Args>
struct BindableEvent {
    engine::PersistentCallList Calls;
    engine::Event<Args...> Listeners;

    void Invoke(Args... args) {
        Listeners.Raise(args...);
        Calls.Invoke();
    }
};

} // namespace JX::FromBrel::Game
