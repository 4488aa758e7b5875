#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace JX::Shell {

/// An animated on/off switch that is one button.
class SwitchBase : public engine::Component {
public:
    static void Describe(engine::Type<SwitchBase>& type);

    static constexpr const char* SwitchOffState = "Switch Off";
    static constexpr const char* SwitchOnState = "Switch On";

    // Takes over the button, replaces earlier listeners by `onSwitchChanged` and shows the state's end pose, without
    // calling the listener.
    void Init(std::function<void(bool)> onSwitchChanged, bool enableAtStart);
    // Flips the state, tells the listeners and plays the state's animation from its start.
    void ToggleSwitch();
    bool IsOn() const { return _isOn; }

    engine::Event<bool> OnSwitchToggled;

private:
    void UpdateSwitchUI(bool withAnimation);

    engine::Ref<engine::Animator> _switchAnim;
    engine::Ref<engine::Button> _button;
    bool _isOn = false;
};

} // namespace JX::Shell
