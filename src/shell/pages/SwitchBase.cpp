/*
 * Keeps an on/off state that a button flips, and shows it through two animator states. Init must
 * run first, since it wires the button.
 */
#include "shell/pages/SwitchBase.h"

namespace JX::Shell {

void SwitchBase::Describe(engine::Type<SwitchBase>& type) {
    type.Field("_switchAnim", &SwitchBase::_switchAnim).Field("_button", &SwitchBase::_button);
}

void SwitchBase::Init(std::function<void(bool)> onSwitchChanged, bool enableAtStart) {
    OnSwitchToggled.Clear();
    if (onSwitchChanged) OnSwitchToggled.Add(nullptr, std::move(onSwitchChanged));
    _button->OnClick.Clear();
    _button->OnClick.Add(this, &SwitchBase::ToggleSwitch);
    _isOn = enableAtStart;
    UpdateSwitchUI(false);
}

void SwitchBase::ToggleSwitch() {
    _isOn = !_isOn;
    // The state has already flipped here, so a listener that asks IsOn() gets the new value.
    OnSwitchToggled.Raise(_isOn);
    UpdateSwitchUI(true);
}

void SwitchBase::UpdateSwitchUI(bool withAnimation) {
    // The last argument is the normalized start time: 0 plays the whole clip, 1 jumps to its end.
    _switchAnim->Play(_isOn ? SwitchOnState : SwitchOffState, 0, withAnimation ? 0.0f : 1.0f);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::SwitchBase)
