#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "shell/audio/GameSounds.h"

namespace QV::Brel::Core::VisualScripting {

/// Turns every click of the button on its entity into a sound, the graph event "OnClick" on its own entity and then
/// its own code event. A graph's failure ends the click there.
class VsUIButtonClickEventTrigger : public engine::Component {
public:
    static void Describe(engine::Type<VsUIButtonClickEventTrigger>& type);

    engine::Event<> OnClick;

    void HandleClick();

private:
    void OnMade() override;

    JX::Shell::UISound _uiSound = JX::Shell::UISound::PanelPopOut;
};

} // namespace QV::Brel::Core::VisualScripting
