#pragma once

#include "engine/core/Event.h"

namespace QV::Brel::Core {

// Raised with the new state.
using ToggleValueChangedEvent = engine::Event<bool>;

/// Something that is on or off and says when that changes.
class IToggleable {
public:
    virtual ~IToggleable() = default;

    virtual ToggleValueChangedEvent& OnValueChanged() = 0;
    virtual bool IsOn() const = 0;
    // Inverts the state and tells the listeners.
    virtual void Toggle() = 0;
    // Tells the listeners only when the state changed.
    virtual void ForceToggle(bool isOn) = 0;
    virtual void ForceToggleNoEvent(bool isOn) = 0;
    // Tells the listeners even when the state stays.
    virtual void ForceToggleAndRaiseEvent(bool isOn) = 0;
};

} // namespace QV::Brel::Core
