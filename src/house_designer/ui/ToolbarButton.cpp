/*
 * Paints a toolbar button's icon and three circles according to whether its toggle is on. OnMade
 * finds the toggle on the same entity and subscribes to it, so later changes reach SetOn through
 * OnToggleChanged. Configure replaces the stored setting that SetOn reads, and ForceSetOn drives
 * the toggle itself. Every image is optional, and a button without a toggle can still be painted.
 */
#include "house_designer/ui/ToolbarButton.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace QV::Brel::Kivo::HouseDesigner {

void ToolbarButtonSetting::Describe(engine::Type<ToolbarButtonSetting>& type) {
    type.Field("ButtonTemplate", &ToolbarButtonSetting::ButtonTemplate)
        .Field("ShouldSwitchIcon", &ToolbarButtonSetting::ShouldSwitchIcon)
        .Field("IconOn", &ToolbarButtonSetting::IconOn)
        .Field("IconOff", &ToolbarButtonSetting::IconOff)
        .Field("IconOnColor", &ToolbarButtonSetting::IconOnColor)
        .Field("IconOffColor", &ToolbarButtonSetting::IconOffColor)
        .Field("OutMostOnColor", &ToolbarButtonSetting::OutMostOnColor)
        .Field("OutMostOffColor", &ToolbarButtonSetting::OutMostOffColor)
        .Field("OuterOnColor", &ToolbarButtonSetting::OuterOnColor)
        .Field("OuterOffColor", &ToolbarButtonSetting::OuterOffColor)
        .Field("InnerOnColor", &ToolbarButtonSetting::InnerOnColor)
        .Field("InnerOffColor", &ToolbarButtonSetting::InnerOffColor);
}

void ToolbarButton::Describe(engine::Type<ToolbarButton>& type) {
    type.Base<engine::Component>()
        .Field("_outMostCircle", &ToolbarButton::_outMostCircle)
        .Field("_outerCircle", &ToolbarButton::_outerCircle)
        .Field("_innerCircle", &ToolbarButton::_innerCircle)
        .Field("_icon", &ToolbarButton::_icon)
        .Field("_setting", &ToolbarButton::_setting);
}

engine::Toggle* ToolbarButton::Toggle() const {
    return _toggle.Get();
}

void ToolbarButton::OnMade() {
    _toggle = GetComponent<engine::Toggle>();
    if (engine::Toggle* toggle = _toggle.Get()) {
        toggle->OnValueChanged.Add(this, &ToolbarButton::OnToggleChanged);
        // The subscription covers later changes only, so the toggle's starting state is painted
        // here.
        SetOn(toggle->IsOn());
    }
}

void ToolbarButton::OnDestroy() {
    // The toggle may already be gone when the button is destroyed, hence the test before the
    // listener is removed.
    if (engine::Toggle* toggle = _toggle.Get()) toggle->OnValueChanged.Remove(this, &ToolbarButton::OnToggleChanged);
}

void ToolbarButton::Configure(const ToolbarButtonSetting* setting) {
    // The setting is copied, so the caller's object need not outlive the call. Null puts back the
    // defaults: white colours, no sprites and no icon switching.
    _setting = setting ? *setting : ToolbarButtonSetting{};
    // The on sprite is set only when both paths are given. Colours are not touched here; they
    // follow with the next SetOn.
    if (engine::Image* icon = _icon.Get(); icon && !_setting.IconOn.empty() && !_setting.IconOff.empty())
        icon->SetSprite(_setting.IconOn);
}

void ToolbarButton::SetOn(bool on) {
    if (engine::Image* icon = _icon.Get()) {
        // Without ShouldSwitchIcon the sprite stays as it is and on and off differ by colour
        // alone.
        if (_setting.ShouldSwitchIcon) icon->SetSprite(on ? _setting.IconOn : _setting.IconOff);
        icon->SetColor(on ? _setting.IconOnColor : _setting.IconOffColor);
    }
    if (engine::Image* circle = _outMostCircle.Get())
        circle->SetColor(on ? _setting.OutMostOnColor : _setting.OutMostOffColor);
    if (engine::Image* circle = _outerCircle.Get())
        circle->SetColor(on ? _setting.OuterOnColor : _setting.OuterOffColor);
    if (engine::Image* circle = _innerCircle.Get())
        circle->SetColor(on ? _setting.InnerOnColor : _setting.InnerOffColor);
}

void ToolbarButton::ForceSetOn(bool on) {
    engine::Toggle* toggle = _toggle.Get();
    if (!toggle) {
        SetOn(on);
        return;
    }
    // A real change goes through the toggle, whose event then brings the new state to SetOn and to
    // outside listeners.
    if (toggle->IsOn() != on) {
        toggle->SetIsOn(on);
        return;
    }
    // The toggle already has this state, so its event is raised by hand. Selecting a toolbar
    // button that is already on therefore still reports it as selected.
    SetOn(on);
    toggle->OnValueChanged.Raise(on);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::ToolbarButtonSetting)
ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::ToolbarButton)
