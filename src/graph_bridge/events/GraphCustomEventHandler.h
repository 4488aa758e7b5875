#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "framework/kernel/CustomEventHandler.h"
#include "framework/kernel/WeakActionList.h"

namespace QV::Brel::Core::VisualScripting {

// The hook and callback of one registration on the graph event bus, kept so that exactly that pair is removed.
using EventData = JX::FromBrel::VisualScripting::EventData;
using EventHook = JX::FromBrel::VisualScripting::EventHook;

/// Lets code hear the graph events raised on its entity by name: each receiver, held weakly, gets the event's
/// argument list. It hears only while enabled.
class GraphCustomEventHandler : public engine::Component {
public:
    static void Describe(engine::Type<GraphCustomEventHandler>& type);

    using Arguments = std::span<const engine::Value>;

    // The receiver takes part from the next event on.
    template <class T, class C>
    void Register(std::string_view message, T* target, void (C::*handler)(Arguments)) {
        ListFor(message).Add(target, handler);
    }
    void Register(std::string_view message, void (*handler)(Arguments)) { ListFor(message).Add(handler); }
    // Logs when a known name has no such receiver; an unknown name is ignored.
    template <class T, class C>
    void Unregister(std::string_view message, T* target, void (C::*handler)(Arguments)) {
        if (auto* list = Find(message)) list->Remove(target, handler, true);
    }
    void Unregister(std::string_view message, void (*handler)(Arguments)) {
        if (auto* list = Find(message)) list->Remove(handler, true);
    }

    // A failing receiver is logged and dropped; the others still hear the event.
    void HandleCustomEvent(std::string_view name, Arguments args);
    bool IsListening() const { return _registration != 0; }

private:
    void OnEnable() override;
    void OnDisable() override;
    JX::FromBrel::Utils::WeakActionList& ListFor(std::string_view message);
    JX::FromBrel::Utils::WeakActionList* Find(std::string_view message);

    std::optional<EventData> _eventData;
    int _registration = 0;
    std::map<std::string, std::unique_ptr<JX::FromBrel::Utils::WeakActionList>, std::less<>> _messageHandlers;
};

} // namespace QV::Brel::Core::VisualScripting
