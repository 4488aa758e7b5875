/*
 * Writes the selected plot's health and its change per minute into two coloured texts while the
 * component is pressed. The base class's pointer handlers call Show and Hide, which switch the
 * panel and the flag; OnUpdate then refreshes the texts when the cooldown fires. The plot is
 * looked up at each refresh, so a new selection appears at the next one.
 */
#include "farm/ui/UIHealthDashboard.h"

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "farm/land/PlantLand.h"
#include "farm/plants/PlantDataHelper.h"
#include "farm/scene/FarmManager.h"

namespace MyGame::Farm {

namespace {
// Skips the first character and keeps the six after it, since the color tag in the format strings
// brings its own '#'.
std::string Rgb(engine::Color color) {
    return color.ToHex().substr(1, 6);
}
} // namespace

void UIHealthDashboard::Describe(engine::Type<UIHealthDashboard>& type) {
    type.Base<UIPressToShowComp>()
        .Field("_dashboard", &UIHealthDashboard::_dashboard)
        .Field("_upperText", &UIHealthDashboard::_upperText)
        .Field("_upperTextColor", &UIHealthDashboard::_upperTextColor)
        .Field("_lowerText", &UIHealthDashboard::_lowerText)
        .Field("_lowerTextColor", &UIHealthDashboard::_lowerTextColor);
}

std::string UIHealthDashboard::UpperText(engine::Color color, float health) {
    return fmt::format("<color=#{}>{:.1f}</color> / 100", Rgb(color), health * 100.0f);
}

std::string UIHealthDashboard::LowerText(engine::Color color, float speed) {
    // A change of 0.0005 a second becomes 0.0005 * 60 * 100 = 3.0 and prints as +3.0; a negative
    // value brings its own minus sign.
    float perMinute = speed * 60.0f * 100.0f;
    return fmt::format("<color=#{}>{}{:.1f}</color> / Min", Rgb(color), perMinute > 0.0f ? "+" : "", perMinute);
}

void UIHealthDashboard::Show() {
    if (_dashboard) _dashboard->SetActive(true);
    _isOn = true;
}

void UIHealthDashboard::Hide() {
    _isOn = false;
    if (_dashboard) _dashboard->SetActive(false);
}

void UIHealthDashboard::OnUpdate() {
    if (_isOn && _coolDown.Tick()) Refresh();
}

void UIHealthDashboard::Refresh() {
    PlantLand* land = FarmManager::StaticSelectedPlantLand();
    const Data::LandData* data = land ? land->GetLandData() : nullptr;
    if (!data) return;
    if (_upperText) _upperText->SetText(UpperText(_upperTextColor, data->Health));
    // The speed line needs a plant config; without one it keeps its last text, while the health
    // line above is still updated.
    if (_lowerText && land->GetPlantConfig())
        _lowerText->SetText(LowerText(_lowerTextColor, PlantDataHelper::GetNewHealthIncreaseSpeed(*data)));
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIHealthDashboard)
