#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/graph/GraphEvents.h"
#include "framework/kernel/WeakActionList.h"

namespace JX::FromBrel::VisualScripting {

/// Where custom events of one entity are heard: the hook name and the entity.
struct EventHook {
    static constexpr const char* CustomHookName = "Custom";
    std::string Name;
    engine::Ref<engine::Entity> Target;
};

/// A registration on the graph event bus: the hook and the callback that hears it.
struct EventData {
    VisualScripting::EventHook EventHook;
    engine::GraphEvents::AnyCallback Handler;
};

/// Hears the custom events raised on its own entity and hands each, by name, to weakly held code receivers. While
/// disabled it hears nothing, but keeps its receivers.
class CustomEventHandler : public engine::Component {
public:
    static void Describe(engine::Type<CustomEventHandler>& type);

    template <class T, class C, class... A>
    requires(sizeof...(A) <= 4) void Register(std::string_view message, T* target, void (C::*method)(A...)) {
        GetActionList(message).Add(target, method);
    }
    template <class... A>
    requires(sizeof...(A) <= 4) void Register(std::string_view message, void (*function)(A...)) {
        GetActionList(message).Add(function);
    }

    // A receiver without arguments under an unknown name is ignored; one with arguments makes the name's list and
    // so reports that nothing was removed.
    template <class T, class C, class... A>
    void Unregister(std::string_view message, T* target, void (C::*method)(A...)) {
        if (Utils::WeakActionList* list = sizeof...(A) == 0 ? Find(message) : &GetActionList(message))
            list->Remove(target, method);
    }
    template <class... A>
    void Unregister(std::string_view message, void (*function)(A...)) {
        if (Utils::WeakActionList* list = sizeof...(A) == 0 ? Find(message) : &GetActionList(message))
            list->Remove(function);
    }

    Utils::WeakActionList& GetActionList(std::string_view message);
    void HandleCustomEvent(std::string_view name, std::span<const engine::Value> arguments);

private:
    void OnEnable() override;
    void OnDisable() override;
    Utils::WeakActionList* Find(std::string_view message);

    std::optional<EventData> _eventData;
    int _registration = 0;
    std::map<std::string, std::unique_ptr<Utils::WeakActionList>, std::less<>> _messageHandlers;
};

} // namespace JX::FromBrel::VisualScripting
