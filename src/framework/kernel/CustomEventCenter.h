#pragma once

#include <span>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/kernel/CustomEventHandler.h"
#include "framework/kernel/SingleBehaviour.h"

namespace JX::FromBrel::VisualScripting {

/// The scene's known place for custom events between code and graphs: raises them on its own entity, where its
/// handler and any listening graph hear them. Found in the scene or made there; it dies with the scene.
class CustomEventCenter
    : public Utils::SingleBehaviour<CustomEventCenter, Utils::InSceneAutoCreateSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<CustomEventCenter>& type);

    // Without arguments.
    static void RaiseEvent(std::string_view customEventName);
    // With the sending entity as the only argument.
    static void RaiseEvent(std::string_view customEventName, engine::Entity* from);
    // With the sending entity first, then the parameters.
    static void RaiseEvent(std::string_view customEventName, engine::Entity* from,
                           std::span<const engine::Value> parameters);

    static CustomEventHandler& GetEventHandler();
    // Never makes a centre.
    static engine::Ref<CustomEventHandler> TryGetCurrentEventHandler();

    template <class T, class C, class... A>
    static void Register(std::string_view message, T* target, void (C::*method)(A...)) {
        GetEventHandler().Register(message, target, method);
    }
    template <class... A>
    static void Register(std::string_view message, void (*function)(A...)) {
        GetEventHandler().Register(message, function);
    }
    // While the game quits no centre can be made, and without one there is nothing to unregister from.
    template <class T, class C, class... A>
    static void Unregister(std::string_view message, T* target, void (C::*method)(A...)) {
        if (auto centre = Instance()) centre->_handler->Unregister(message, target, method);
    }
    template <class... A>
    static void Unregister(std::string_view message, void (*function)(A...)) {
        if (auto centre = Instance()) centre->_handler->Unregister(message, function);
    }

private:
    void OnMade() override;
    // What content bindings call.
    void RaiseByName(std::string customEventName) { RaiseEvent(customEventName); }
    void RaiseByNameFrom(std::string customEventName, engine::Entity* from) { RaiseEvent(customEventName, from); }

    engine::Ref<CustomEventHandler> _handler;
};

} // namespace JX::FromBrel::VisualScripting
