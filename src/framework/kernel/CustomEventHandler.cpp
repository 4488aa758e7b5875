#include "framework/kernel/CustomEventHandler.h"

#include <vector>

namespace JX::FromBrel::VisualScripting {

void CustomEventHandler::Describe(engine::Type<CustomEventHandler>&) {}

void CustomEventHandler::OnEnable() {
    _eventData = EventData{EventHook{EventHook::CustomHookName, engine::Ref<engine::Entity>(GetEntity())},
                           [this](std::string_view name, std::span<const engine::Value> arguments) {
                               HandleCustomEvent(name, arguments);
                           }};
    _registration = engine::GraphEvents::HookAll(GetEntity(), this, _eventData->Handler);
}

void CustomEventHandler::OnDisable() {
    if (_registration != 0) engine::GraphEvents::Unhook(_registration);
    _registration = 0;
    _eventData.reset();
}

Utils::WeakActionList& CustomEventHandler::GetActionList(std::string_view message) {
    auto found = _messageHandlers.find(message);
    if (found == _messageHandlers.end())
        found = _messageHandlers.emplace(std::string(message), std::make_unique<Utils::WeakActionList>()).first;
    return *found->second;
}

Utils::WeakActionList* CustomEventHandler::Find(std::string_view message) {
    auto found = _messageHandlers.find(message);
    return found == _messageHandlers.end() ? nullptr : found->second.get();
}

void CustomEventHandler::HandleCustomEvent(std::string_view name, std::span<const engine::Value> arguments) {
    Utils::WeakActionList* list = Find(name);
    if (!list) return;
    std::vector<std::any> packed(arguments.begin(), arguments.end());
    list->InvokeInternal(true, packed);
}

} // namespace JX::FromBrel::VisualScripting

ENGINE_REGISTER(JX::FromBrel::VisualScripting::CustomEventHandler)
