/*
 * Listens to the button beside it from creation on and passes each click to sound, graph and code
 * listeners in that order. The button is looked up once, in OnMade.
 */
#include "graph_bridge/helpers/VsUIButtonClickEventTrigger.h"

#include "engine/graph/GraphEvents.h"
#include "graph_bridge/helpers/UIGlobalEvent.h"
#include "shell/audio/GameAudioLut.h"

namespace QV::Brel::Core::VisualScripting {

void VsUIButtonClickEventTrigger::Describe(engine::Type<VsUIButtonClickEventTrigger>& type) {
    type.Requires<engine::Button>().Field("_uiSound", &VsUIButtonClickEventTrigger::_uiSound);
}

void VsUIButtonClickEventTrigger::OnMade() {
    // Without a button nothing is hooked, though HandleClick is public and can still be called
    // directly.
    if (auto button = GetComponent<engine::Button>())
        button->OnClick.Add(this, &VsUIButtonClickEventTrigger::HandleClick);
}

void VsUIButtonClickEventTrigger::HandleClick() {
    JX::Shell::GameAudioLut::Play(_uiSound);
    engine::GraphEvents::RaiseWith(engine::Ref<engine::Entity>(GetEntity()), UIEvent::OnClick, {});
    OnClick.Raise();
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::VsUIButtonClickEventTrigger)
