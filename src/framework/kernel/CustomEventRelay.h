#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "framework/kernel/CustomEventHandler.h"

namespace JX::FromBrel::VisualScripting {

/// Raises every custom event of one entity again, with the same name and arguments, on another.
class CustomEventRelay : public engine::Component {
public:
    static void Describe(engine::Type<CustomEventRelay>& type);

    // Follows a new source at once; the same source again changes nothing unless forced.
    void SetRelayFrom(engine::Entity* from, bool force = false);
    // Counts from the next event.
    void SetRelayTo(engine::Entity* to) { _to = engine::Ref<engine::Entity>(to); }
    void Graph_OnCustomEventReceived(std::string_view name, std::span<const engine::Value> arguments);

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    // The bus holds a callback once per hook, however often it is registered.
    void RegisterOnHook();
    void UnregisterFromHook();

    engine::Ref<engine::Entity> _from;
    engine::Ref<engine::Entity> _to;
    std::optional<EventHook> _eventHook;
    engine::GraphEvents::AnyCallback _eventHandler;
    int _registration = 0;
};

} // namespace JX::FromBrel::VisualScripting
