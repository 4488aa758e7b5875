#include "framework/kernel/CustomEventCenter.h"

#include <vector>

namespace JX::FromBrel::VisualScripting {

void CustomEventCenter::Describe(engine::Type<CustomEventCenter>& type) {
    type.Requires<CustomEventHandler>()
        .Method("RaiseEvent", &CustomEventCenter::RaiseByName)
        .Method("RaiseEventFrom", &CustomEventCenter::RaiseByNameFrom);
}

void CustomEventCenter::OnMade() {
    _handler = GetComponent<CustomEventHandler>();
}

// While the game quits there may be no centre, and then nobody to hear the event.
void CustomEventCenter::RaiseEvent(std::string_view customEventName) {
    if (auto centre = Instance())
        engine::GraphEvents::RaiseWith(engine::Ref<engine::Entity>(centre->GetEntity()), customEventName, {});
}

void CustomEventCenter::RaiseEvent(std::string_view customEventName, engine::Entity* from) {
    RaiseEvent(customEventName, from, {});
}

void CustomEventCenter::RaiseEvent(std::string_view customEventName, engine::Entity* from,
                                   std::span<const engine::Value> parameters) {
    auto centre = Instance();
    if (!centre) return;
    engine::Ref<engine::Entity> target(centre->GetEntity());
    std::vector<engine::Value> arguments;
    arguments.reserve(parameters.size() + 1);
    arguments.emplace_back(from);
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    engine::GraphEvents::RaiseWith(target, customEventName, arguments);
}

CustomEventHandler& CustomEventCenter::GetEventHandler() {
    return *Instance()->_handler;
}

engine::Ref<CustomEventHandler> CustomEventCenter::TryGetCurrentEventHandler() {
    return HasInstance() ? Instance()->_handler : engine::Ref<CustomEventHandler>();
}

} // namespace JX::FromBrel::VisualScripting

ENGINE_REGISTER(JX::FromBrel::VisualScripting::CustomEventCenter)
