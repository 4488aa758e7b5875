#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JX::Shell {

/// The QA page's switch that makes the consent flow treat this device as one in the European economic area.
class DebugDevicesForAdmob : public engine::Component {
public:
    static void Describe(engine::Type<DebugDevicesForAdmob>& type);

    void Flip();
    bool IsOn() const { return _isOn; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _text;
    bool _isOn = false;
};

} // namespace JX::Shell
