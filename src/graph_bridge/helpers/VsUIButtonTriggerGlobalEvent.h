#pragma once

#include "engine/core/Component.h"
#include "graph_bridge/helpers/UIGlobalEvent.h"
#include "shell/audio/GameSounds.h"

namespace QV::Brel::Core::VisualScripting {

/// Turns every click of the button on its entity into a sound and a global graph event, with the button's entity as
/// its only argument.
class VsUIButtonTriggerGlobalEvent : public engine::Component {
public:
    static void Describe(engine::Type<VsUIButtonTriggerGlobalEvent>& type);

    void HandleClick();

private:
    void OnMade() override;

    UIGlobalEvent _uiGlobalEvent = UIGlobalEvent::BackButtonClicked;
    JX::Shell::UISound _uiSound = JX::Shell::UISound::None;
};

} // namespace QV::Brel::Core::VisualScripting
