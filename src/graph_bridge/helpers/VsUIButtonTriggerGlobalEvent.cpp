/*
 * Turns a button click into a sound and then a named event raised through the global event centre.
 * The event is chosen by an enum field, and its name is looked up anew at each click.
 */
#include "graph_bridge/helpers/VsUIButtonTriggerGlobalEvent.h"

#include "engine/ui/Button.h"
#include "framework/kernel/CustomEventCenter.h"
#include "shell/audio/GameAudioLut.h"

namespace QV::Brel::Core::VisualScripting {

void VsUIButtonTriggerGlobalEvent::Describe(engine::Type<VsUIButtonTriggerGlobalEvent>& type) {
    type.Requires<engine::Button>()
        .Field("_uiGlobalEvent", &VsUIButtonTriggerGlobalEvent::_uiGlobalEvent)
        .Field("_uiSound", &VsUIButtonTriggerGlobalEvent::_uiSound);
}

void VsUIButtonTriggerGlobalEvent::OnMade() {
    if (auto button = GetComponent<engine::Button>())
        button->OnClick.Add(this, &VsUIButtonTriggerGlobalEvent::HandleClick);
}

void VsUIButtonTriggerGlobalEvent::HandleClick() {
    JX::Shell::GameAudioLut::Play(_uiSound);
    // A field value that is no member yields an empty name, which is still passed on.
    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent(UIEvent::GetEventName(_uiGlobalEvent), &GetEntity());
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::VsUIButtonTriggerGlobalEvent)
