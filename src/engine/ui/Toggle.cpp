/*
 * Switches a graphic on and off with a boolean and lets a group keep its toggles exclusive.
 * Toggles join their group when enabled and leave it when disabled, so the group's list follows
 * the active ones. A change runs through Toggle::Set, which asks the group's rules first and then
 * has TurnedOn switch the others off by calling Set on each of them.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("group", &Toggle::_group)
        .Field("graphic", &Toggle::_graphic)
        .Field("onValueChanged", &Toggle::_onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::OnMade() {
    Selectable::OnMade();
    ShowState();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) group->Register(*this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = Ref<ToggleGroup>(group);
    // An inactive toggle only stores the group here; OnEnable registers it later. A null group
    // simply leaves the old one.
    if (group && IsActiveAndEnabled()) group->Register(*this);
}

void Toggle::Set(bool on, bool notify) {
    // Setting the present state does nothing, which also ends the round trip when a group switches
    // off toggles that are already off.
    if (_isOn == on) return;
    ToggleGroup* group = _group.Get();
    // The group's rules apply only while both the group and this toggle are active.
    bool grouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    if (grouped && !on && !group->AllowSwitchOff()) {
        // The last one on stays on.
        bool another = false;
        for (const Ref<Toggle>& other : group->_toggles)
            if (other && other.Get() != this && other->_isOn) another = true;
        if (!another) return;
    }
    // The new state is in place before the group or any listener is called. If A is on and B is
    // turned on, A's off event comes first and B's on event follows.
    _isOn = on;
    ShowState();
    if (grouped && on) group->TurnedOn(*this, notify);
    if (notify) {
        OnValueChanged.Raise(on);
        _onValueChanged.Invoke();
    }
}

void Toggle::ShowState() {
    if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // The punch comes before the switch, so it plays even if the group keeps the toggle on.
    Punch();
    SetIsOn(!_isOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Base<Component>()
        .Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Switching off is allowed for the length of the loop, as the last toggle on would otherwise
    // refuse; the setting is then put back.
    bool allow = _allowSwitchOff;
    _allowSwitchOff = true;
    // Loops over a copy because a listener may enable, disable or regroup toggles, which changes
    // the list and would invalidate its iterators.
    for (const Ref<Toggle>& toggle : std::vector<Ref<Toggle>>(_toggles))
        if (toggle) toggle->Set(false, notify);
    _allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    Ref<Toggle> ref(&toggle);
    // Registering twice keeps a single entry. If two toggles start on, the one that registers
    // later stays on and the earlier one is switched off, with notification.
    if (std::find(_toggles.begin(), _toggles.end(), ref) == _toggles.end()) _toggles.push_back(ref);
    // A toggle that joins while on wins over the one that was on.
    if (toggle._isOn) TurnedOn(toggle, true);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(_toggles, Ref<Toggle>(&toggle));
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
    bool allow = _allowSwitchOff;
    _allowSwitchOff = true;
    for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(_toggles))
        if (other && other.Get() != &toggle) other->Set(false, notify);
    _allowSwitchOff = allow;
}

} // namespace engine

ENGINE_REGISTER(engine::Toggle)
ENGINE_REGISTER(engine::ToggleGroup)
