#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "shell/audio/GameSounds.h"

namespace engine {
class Transform;
}

namespace JX::Shell {

/// What the currency button asks of the main UI, which wires it when it starts; unset, a tap only sounds.
struct UICurrencyButtonLinks {
    // Opens the super page; true keeps it where it was scrolled, false opens it at its top.
    std::function<void(bool keepScroll)> ShowUISuperPageManager;
    // The floating get-item lines, kept drawn above the super page.
    std::function<engine::Transform*()> GetItemLogTransform;

    static UICurrencyButtonLinks& Current();
};

/// The main UI's coin display: a tap opens the super page, with a running dialogue and the floating lines above it.
class UICurrencyButton : public engine::Component {
public:
    static void Describe(engine::Type<UICurrencyButton>& type);

private:
    void OnMade() override;
    void OnClick();

    UISound _uiSound = UISound::UI_Menu_Button;
};

} // namespace JX::Shell
