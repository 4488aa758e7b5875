/*
 * A switch over one static setting in AdmobConfig. The setting is read once at start; after that
 * each press flips the local state, and UpdateView both paints it and writes it back.
 */
#include "shell/qa/DebugDevicesForAdmob.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "shell/services/ads/AdmobConfig.h"

namespace JX::Shell {

void DebugDevicesForAdmob::Describe(engine::Type<DebugDevicesForAdmob>& type) {
    type.Base<engine::Component>()
        .Field("_button", &DebugDevicesForAdmob::_button)
        .Field("_text", &DebugDevicesForAdmob::_text)
        .Field("_isOn", &DebugDevicesForAdmob::_isOn);
}

void DebugDevicesForAdmob::OnStart() {
    // Must come before UpdateView, which would otherwise overwrite the setting with the
    // component's own stored value.
    _isOn = AdmobConfig::ForceAdmobDebugDevicesToBeEEA;
    UpdateView();
}

void DebugDevicesForAdmob::OnEnable() {
    if (_button) _button->OnClick.Add(this, &DebugDevicesForAdmob::Flip);
}

void DebugDevicesForAdmob::OnDisable() {
    // Pairs with OnEnable; without it, disabling and enabling again would add a second handler and
    // one press would flip twice.
    if (_button) _button->OnClick.RemoveAll(this);
}

void DebugDevicesForAdmob::Flip() {
    _isOn = !_isOn;
    UpdateView();
}

void DebugDevicesForAdmob::UpdateView() {
    if (_text) _text->SetText(_isOn ? "Debug devices for Admob: ON" : "Debug devices for Admob: OFF");
    if (_button)
        if (auto image = _button->GetComponent<engine::Image>())
            image->SetColor(_isOn ? engine::Color(0.56f, 1.0f, 0.76f, 1.0f) : engine::Color(0.84f, 0.84f, 0.84f, 1.0f));
    AdmobConfig::ForceAdmobDebugDevicesToBeEEA = _isOn;
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::DebugDevicesForAdmob)
