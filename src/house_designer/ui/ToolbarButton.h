#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Toggle;
} // namespace engine

namespace QV::Brel::Kivo::HouseDesigner {

/// How one toolbar button looks on and off: its icons, the colours of its three rings and of the icon.
struct ToolbarButtonSetting {
    static void Describe(engine::Type<ToolbarButtonSetting>& type);
    // Made in place of the toolbar's own template when set.
    engine::Asset<engine::Template> ButtonTemplate;
    bool ShouldSwitchIcon = false;
    // Sprite paths.
    std::string IconOn;
    std::string IconOff;
    engine::Color IconOnColor = engine::Color::White();
    engine::Color IconOffColor = engine::Color::White();
    engine::Color OutMostOnColor = engine::Color::White();
    engine::Color OutMostOffColor = engine::Color::White();
    engine::Color OuterOnColor = engine::Color::White();
    engine::Color OuterOffColor = engine::Color::White();
    engine::Color InnerOnColor = engine::Color::White();
    engine::Color InnerOffColor = engine::Color::White();
};

/// A round toggle of a toolbar, coloured and iconned by its setting.
class ToolbarButton : public engine::Component {
public:
    static void Describe(engine::Type<ToolbarButton>& type);

    void Configure(const ToolbarButtonSetting* setting);
    void SetOn(bool on);
    // Turns the toggle on or off; when it already is, its look and its listeners are still told.
    void ForceSetOn(bool on);

    engine::Toggle* Toggle() const;
    const ToolbarButtonSetting& Setting() const { return _setting; }

private:
    void OnMade() override;
    void OnDestroy() override;
    void OnToggleChanged(bool on) { SetOn(on); }

    engine::Ref<engine::Image> _outMostCircle;
    engine::Ref<engine::Image> _outerCircle;
    engine::Ref<engine::Image> _innerCircle;
    engine::Ref<engine::Image> _icon;
    ToolbarButtonSetting _setting;
    engine::Ref<engine::Toggle> _toggle;
};

} // namespace QV::Brel::Kivo::HouseDesigner
