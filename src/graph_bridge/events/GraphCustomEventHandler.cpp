#include "graph_bridge/events/GraphCustomEventHandler.h"

#include "engine/graph/GraphEvents.h"

namespace QV::Brel::Core::VisualScripting {

void GraphCustomEventHandler::Describe(engine::Type<GraphCustomEventHandler>&) {}

void GraphCustomEventHandler::OnEnable() {
    _eventData = EventData{EventHook{EventHook::CustomHookName, engine::Ref<engine::Entity>(GetEntity())},
                           [this](std::string_view name, Arguments args) { HandleCustomEvent(name, args); }};
    if (_registration == 0) _registration = engine::GraphEvents::HookAll(GetEntity(), this, _eventData->Handler);
}

void GraphCustomEventHandler::OnDisable() {
    if (_registration != 0) engine::GraphEvents::Unhook(_registration);
    _registration = 0;
    _eventData.reset();
}

JX::FromBrel::Utils::WeakActionList& GraphCustomEventHandler::ListFor(std::string_view message) {
    auto found = _messageHandlers.find(message);
    if (found == _messageHandlers.end())
        found = _messageHandlers.emplace(std::string(message), std::make_unique<JX::FromBrel::Utils::WeakActionList>())
                    .first;
    return *found->second;
}

JX::FromBrel::Utils::WeakActionList* GraphCustomEventHandler::Find(std::string_view message) {
    auto found = _messageHandlers.find(message);
    return found == _messageHandlers.end() ? nullptr : found->second.get();
}

void GraphCustomEventHandler::HandleCustomEvent(std::string_view name, Arguments args) {
    if (auto* list = Find(name)) list->InvokeNoThrow(args);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::GraphCustomEventHandler)
