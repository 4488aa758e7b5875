#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "shell/audio/GameSounds.h"

namespace engine {
class Animator;
class Image;
class Toggle;
} // namespace engine

namespace JX::Shell {

/// The on/off look of a toggle: its picture, an optional icon animation, and a sound when the player flips it.
class UIToggleImageComp : public engine::Component {
public:
    static void Describe(engine::Type<UIToggleImageComp>& type);

    static constexpr std::string_view InState = "In";
    static constexpr std::string_view OutState = "Out";

    // Sets the toggle without telling its listeners.
    void ToggleVisual(bool isOn, bool withSound);

    void Setup(engine::Ref<engine::Image> image, std::string onSprite, std::string offSprite, UISound uiSound);

protected:
    void OnMade() override;
    void OnStart() override;

private:
    void OnValueChanged(bool isOn) { ToggleVisual(isOn, true); }

    UISound _uiSound = UISound::None;
    engine::Ref<engine::Image> _image;
    std::string _onSprite;
    std::string _offSprite;
    bool _updateToggleVisualOnStart = true;
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Animator> _iconAnimator;
};

} // namespace JX::Shell
