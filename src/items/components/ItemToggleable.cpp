/*
 * Puts an enabled check and content events around the on/off state kept in _impl. A call to Toggle
 * or one of the ForceToggle methods passes the check, changes the state in _impl, and comes back
 * through its event to HandleValueChanged, which invokes the content events. Initialize must have
 * run for that last step, since it makes the subscription. ToggleableChecker instead reads the
 * state on request and invokes one of its two events.
 */
#include "items/components/ItemToggleable.h"

#include "scene/kernel/ObjectInitializer.h"

namespace QV::Brel::Core {

void ItemToggleable::ValueChangedEvent::Describe(engine::Type<ValueChangedEvent>& type) {
    type.Field("calls", &ValueChangedEvent::Calls);
}

void ItemToggleable::ToggleEvent::Describe(engine::Type<ToggleEvent>& type) {
    type.Field("calls", &ToggleEvent::Calls);
}

void ItemToggleable::Describe(engine::Type<ItemToggleable>& type) {
    type.Requires<ObjectInitializer>()
        .Field("onValueChanged", &ItemToggleable::onValueChanged)
        .Field("onToggleOn", &ItemToggleable::onToggleOn)
        .Field("onToggleOff", &ItemToggleable::onToggleOff)
        .Field("defaultOnOff", &ItemToggleable::defaultOnOff)
        .Method("Toggle", &ItemToggleable::Toggle)
        .Method("ForceToggle", &ItemToggleable::ForceToggle)
        .Method("ForceToggleAndRaiseEvent", &ItemToggleable::ForceToggleAndRaiseEvent)
        .Method("ForceToggleNoEvent", &ItemToggleable::ForceToggleNoEvent);
}

// Sets the default directly on _impl, so a disabled component takes it too and no event is raised.
// Calling this again puts the switch back to its default without telling the listeners.
void ItemToggleable::Initialize() {
    _impl.ForceToggleNoEvent(defaultOnOff);
    // Removing first keeps the handler subscribed once, so a repeated Initialize does not double
    // the content events.
    _impl.OnValueChanged().Remove(this, &ItemToggleable::HandleValueChanged);
    _impl.OnValueChanged().Add(this, &ItemToggleable::HandleValueChanged);
}

void ItemToggleable::OnDestroy() {
    _impl.OnValueChanged().Remove(this, &ItemToggleable::HandleValueChanged);
}

void ItemToggleable::Toggle() {
    // While disabled the call is dropped, not kept for later: the state is unchanged after
    // enabling again.
    if (Enabled()) _impl.Toggle();
}

void ItemToggleable::ForceToggle(bool isOn) {
    if (Enabled()) _impl.ForceToggle(isOn);
}

void ItemToggleable::ForceToggleAndRaiseEvent(bool isOn) {
    if (Enabled()) _impl.ForceToggleAndRaiseEvent(isOn);
}

void ItemToggleable::ForceToggleNoEvent(bool isOn) {
    if (Enabled()) _impl.ForceToggleNoEvent(isOn);
}

// Content hears the general event first, then the one for the new state.
// ForceToggleAndRaiseEvent(true) on a switch that is already on also ends up here, so onToggleOn
// can come twice with no onToggleOff between.
void ItemToggleable::HandleValueChanged(bool isOn) {
    onValueChanged.Invoke(isOn);
    if (isOn)
        onToggleOn.Invoke();
    else
        onToggleOff.Invoke();
}

void ToggleableChecker::Describe(engine::Type<ToggleableChecker>& type) {
    type.Field("ItemToggleable", &ToggleableChecker::ItemToggleable)
        .Field("onToggleableOn", &ToggleableChecker::onToggleableOn)
        .Field("onToggleableOff", &ToggleableChecker::onToggleableOff)
        .Method("Check", &ToggleableChecker::Check);
}

void ToggleableChecker::Check() {
    // A missing switch counts as off, so one of the two events is invoked on each check.
    if (ItemToggleable && ItemToggleable->IsOn())
        onToggleableOn.Invoke();
    else
        onToggleableOff.Invoke();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemToggleable::ValueChangedEvent)
ENGINE_REGISTER(QV::Brel::Core::ItemToggleable::ToggleEvent)
ENGINE_REGISTER(QV::Brel::Core::ItemToggleable)
ENGINE_REGISTER(QV::Brel::Core::ToggleableChecker)
