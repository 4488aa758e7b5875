#include "framework/kernel/CustomEventRelay.h"

namespace JX::FromBrel::VisualScripting {

void CustomEventRelay::Describe(engine::Type<CustomEventRelay>& type) {
    type.Field("_from", &CustomEventRelay::_from).Field("_to", &CustomEventRelay::_to);
}

void CustomEventRelay::OnMade() {
    _eventHandler = [this](std::string_view name, std::span<const engine::Value> arguments) {
        Graph_OnCustomEventReceived(name, arguments);
    };
    SetRelayFrom(_from.Get(), true);
}

void CustomEventRelay::SetRelayFrom(engine::Entity* from, bool force) {
    if (from == _from.Get() && !force) return;
    _from = engine::Ref<engine::Entity>(from);
    if (_eventHook) {
        UnregisterFromHook();
        _eventHook.reset();
    }
    if (_from) {
        _eventHook = EventHook{EventHook::CustomHookName, _from};
        RegisterOnHook();
    }
}

void CustomEventRelay::OnEnable() {
    if (_eventHook) RegisterOnHook();
}

void CustomEventRelay::OnDisable() {
    if (_eventHook) UnregisterFromHook();
}

void CustomEventRelay::RegisterOnHook() {
    if (_registration != 0 || !_eventHook->Target) return;
    _registration = engine::GraphEvents::HookAll(*_eventHook->Target, this, _eventHandler);
}

void CustomEventRelay::UnregisterFromHook() {
    if (_registration != 0) engine::GraphEvents::Unhook(_registration);
    _registration = 0;
}

void CustomEventRelay::Graph_OnCustomEventReceived(std::string_view name, std::span<const engine::Value> arguments) {
    if (_to) engine::GraphEvents::RaiseWith(_to, name, arguments);
}

} // namespace JX::FromBrel::VisualScripting

ENGINE_REGISTER(JX::FromBrel::VisualScripting::CustomEventRelay)
