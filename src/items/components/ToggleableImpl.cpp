/*
 * Stores the new state before raising the event, so a listener that asks IsOn during the call gets
 * the same value as its argument.
 */
#include "items/components/ToggleableImpl.h"

#include <exception>

#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

void ToggleableImpl::Toggle() {
    _isOn = !_isOn;
    RaiseEvent();
}

void ToggleableImpl::ForceToggle(bool isOn) {
    // Without this test, setting the current state again would notify the listeners.
    if (_isOn == isOn) return;
    _isOn = isOn;
    RaiseEvent();
}

void ToggleableImpl::ForceToggleAndRaiseEvent(bool isOn) {
    _isOn = isOn;
    RaiseEvent();
}

void ToggleableImpl::RaiseEvent() {
    try {
        _onValueChanged.Raise(_isOn);
    } catch (const std::exception& exception) {
        GameLogger::LogException(exception);
    }
}

} // namespace QV::Brel::Core
