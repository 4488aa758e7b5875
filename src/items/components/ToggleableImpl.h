#pragma once

#include "items/components/IToggleable.h"

namespace QV::Brel::Core {

/// The state and listeners of an on/off thing, for the components that are one.
class ToggleableImpl final : public IToggleable {
public:
    static constexpr std::string_view ClassName = "ToggleableImpl";

    ToggleValueChangedEvent& OnValueChanged() override { return _onValueChanged; }
    bool IsOn() const override { return _isOn; }
    void Toggle() override;
    void ForceToggle(bool isOn) override;
    void ForceToggleNoEvent(bool isOn) override { _isOn = isOn; }
    void ForceToggleAndRaiseEvent(bool isOn) override;
    // A listener that throws is logged; the state stays as set and the caller goes on.
    void RaiseEvent();

private:
    ToggleValueChangedEvent _onValueChanged;
    bool _isOn = false;
};

} // namespace QV::Brel::Core
