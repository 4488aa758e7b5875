/*
 * Passes the graph events of one entity on to another through a single hook on the event bus. From
 * OnMade on, the hook is filled exactly while a source is set, and a nonzero registration marks it
 * as being on the bus, so enabling, disabling and changing the source share the same two register
 * and unregister methods.
 */
#include "graph_bridge/events/GraphCustomEventRelay.h"

namespace QV::Brel::Core::VisualScripting {

void GraphCustomEventRelay::Describe(engine::Type<GraphCustomEventRelay>& type) {
    type.Field("_from", &GraphCustomEventRelay::_from).Field("_to", &GraphCustomEventRelay::_to);
}

void GraphCustomEventRelay::OnMade() {
    _eventHandler = [this](std::string_view name, std::span<const engine::Value> args) {
        Graph_OnCustomEventReceived(name, args);
    };
    // Forced, because _from is compared with itself here and would otherwise return before a hook
    // is made.
    SetRelayFrom(_from, true);
}

void GraphCustomEventRelay::SetRelayFrom(engine::Ref<engine::Entity> from, bool force) {
    if (from == _from && !force) return;
    _from = std::move(from);
    // The old source has to be unhooked first: RegisterHook does nothing while a registration
    // number is held.
    if (_eventHook) {
        UnregisterHook();
        _eventHook.reset();
    }
    if (_from) {
        _eventHook = EventHook{EventHook::CustomHookName, _from};
        RegisterHook();
    }
}

void GraphCustomEventRelay::OnEnable() {
    if (_eventHook) RegisterHook();
}

void GraphCustomEventRelay::OnDisable() {
    if (_eventHook) UnregisterHook();
}

void GraphCustomEventRelay::RegisterHook() {
    if (_registration != 0 || !_eventHook->Target) return;
    _registration = engine::GraphEvents::HookAll(*_eventHook->Target, this, _eventHandler);
}

void GraphCustomEventRelay::UnregisterHook() {
    if (_registration != 0) engine::GraphEvents::Unhook(_registration);
    _registration = 0;
}

void GraphCustomEventRelay::Graph_OnCustomEventReceived(std::string_view name, std::span<const engine::Value> args) {
    if (_to) engine::GraphEvents::RaiseWith(_to, name, args);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::GraphCustomEventRelay)
