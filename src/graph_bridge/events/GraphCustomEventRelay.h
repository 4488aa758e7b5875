#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/graph/GraphEvents.h"
#include "graph_bridge/events/GraphCustomEventHandler.h"

namespace QV::Brel::Core::VisualScripting {

/// Raises every graph event of one entity again, with the same name and arguments, on another. It follows a new
/// source at once, enabled or not; while disabled it stops listening to the source it keeps.
class GraphCustomEventRelay : public engine::Component {
public:
    static void Describe(engine::Type<GraphCustomEventRelay>& type);

    // The same source again changes nothing unless forced.
    void SetRelayFrom(engine::Ref<engine::Entity> from, bool force = false);
    // Counts from the next event.
    void SetRelayTo(engine::Ref<engine::Entity> to) { _to = std::move(to); }
    // A failure on the receiving entity reaches whoever raised the event on the source.
    void Graph_OnCustomEventReceived(std::string_view name, std::span<const engine::Value> args);

    bool IsListening() const { return _registration != 0; }

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    // The bus keeps one registration of the pair, however often it is registered.
    void RegisterHook();
    void UnregisterHook();

    engine::Ref<engine::Entity> _from;
    engine::Ref<engine::Entity> _to;
    std::optional<EventHook> _eventHook;
    engine::GraphEvents::AnyCallback _eventHandler;
    int _registration = 0;
};

} // namespace QV::Brel::Core::VisualScripting
