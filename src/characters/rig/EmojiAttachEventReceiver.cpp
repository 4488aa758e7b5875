/*
 * Connects graph events on an entity to C++ events. The base class hooks the entity when enabled
 * and unhooks it when disabled; a derived class supplies the event name to listen for and raises
 * its own event with the received key.
 */
#include "characters/rig/EmojiAttachEventReceiver.h"

#include "engine/core/Entity.h"
#include "graph_bridge/events/PredefinedEvents.h"

namespace QV::Brel::Core::Avatar {

using JX::FromBrel::VisualScripting::EventData;
using JX::FromBrel::VisualScripting::EventHook;
using VisualScripting::PredefinedEvents;

void EmojiEventReceiverBase::OnEnable() {
    _eventData = EventData{EventHook{EventHook::CustomHookName, engine::Ref<engine::Entity>(GetEntity())},
                           [this](std::string_view name, std::span<const engine::Value> arguments) {
                               // The hook hears events of other names too, so they are dropped
                               // here, as is an event without arguments.
                               if (name != EventName() || arguments.empty()) return;
                               // The key must be a text: anything else fails the raise.
                               Forward(arguments[0].Get<std::string>());
                           }};
    // A registration of 0 means not hooked; the test keeps a second enable from hooking twice and
    // losing the first registration, which OnDisable needs.
    if (_registration == 0) _registration = engine::GraphEvents::HookAll(GetEntity(), this, _eventData->Handler);
}

void EmojiEventReceiverBase::OnDisable() {
    if (_registration != 0) engine::GraphEvents::Unhook(_registration);
    _registration = 0;
    _eventData.reset();
}

void EmojiAttachEventReceiver::Describe(engine::Type<EmojiAttachEventReceiver>& /*type*/) {}

std::string_view EmojiAttachEventReceiver::EventName() const {
    return PredefinedEvents::EventEmojiAttach();
}

void EmojiPoseAttachEventReceiver::Describe(engine::Type<EmojiPoseAttachEventReceiver>& /*type*/) {}

std::string_view EmojiPoseAttachEventReceiver::EventName() const {
    return PredefinedEvents::EventPlayAnimationAttach();
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::EmojiAttachEventReceiver)
ENGINE_REGISTER(QV::Brel::Core::Avatar::EmojiPoseAttachEventReceiver)
