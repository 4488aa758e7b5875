/*
 * Tells, while pressed, whether the selected plant is thirsty or how long its humidity will last.
 * Show opens the panel for an unripe plot and sets IsOn; OnUpdate then hands the selected plot to
 * ShowLeftTime when the cooldown fires. UIOverWhelmedWarningPanel also reads IsOn and keeps its
 * warning hidden while it is set. The two Display methods stand apart from that cycle and write
 * their text when called.
 */
#include "farm/ui/UIHumidDashboard.h"

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "farm/land/PlantLand.h"
#include "farm/plants/PlantConfig.h"
#include "farm/plants/PlantDataHelper.h"
#include "farm/scene/FarmManager.h"
#include "framework/helpers/TimeSpanExtension.h"
#include "shell/locale/LocalStringExtension.h"

namespace MyGame::Farm {

namespace {
std::string Rgb(engine::Color color) {
    return color.ToHex().substr(1, 6);
}
} // namespace

void UIHumidDashboard::Describe(engine::Type<UIHumidDashboard>& type) {
    type.Base<UIPressToShowComp>()
        .Field("_dashboard", &UIHumidDashboard::_dashboard)
        .Field("_afterTimeWater", &UIHumidDashboard::_afterTimeWater)
        .Field("_timeToWater", &UIHumidDashboard::_timeToWater)
        .Field("_currentHumid", &UIHumidDashboard::_currentHumid)
        .Field("_humidDecreasingSpeed", &UIHumidDashboard::_humidDecreasingSpeed)
        .Field("_humidityColor", &UIHumidDashboard::_humidityColor)
        .Field("_decreasingColor", &UIHumidDashboard::_decreasingColor)
        .Field("_humidLeftTime", &UIHumidDashboard::_humidLeftTime);
}

void UIHumidDashboard::Show() {
    PlantLand* land = FarmManager::StaticSelectedPlantLand();
    // Without a selected plot there is nothing to read, as on a ripe one.
    if (!land || land->HasRipened()) return;
    if (_dashboard) _dashboard->SetActive(true);
    IsOn = true;
    const Data::LandData* data = land->GetLandData();
    _currentPlant = data ? data->PlantName : std::string();
}

// Also runs when Show refused to open, because lifting the finger calls it either way; clearing
// what is already clear does no harm.
void UIHumidDashboard::Hide() {
    IsOn = false;
    if (_dashboard) _dashboard->SetActive(false);
}

void UIHumidDashboard::OnUpdate() {
    // The flag is tested first, so the cooldown is not ticked while the panel is closed.
    if (!IsOn || !_coolDown.Tick()) return;
    if (PlantLand* land = FarmManager::StaticSelectedPlantLand()) ShowLeftTime(*land);
}

void UIHumidDashboard::ShowLeftTime(const PlantLand& plant) {
    const Data::LandData* data = plant.GetLandData();
    const PlantConfig* config = plant.GetPlantConfig();
    // Without a record or a plant config the level cannot be worked out, and the panel keeps what
    // it last showed.
    if (!data || !config) return;
    HumidLevel level = PlantDataHelper::GetHumidLevel(data->Humidity, *config);
    bool thirsty = level == HumidLevel::Thirsty || level == HumidLevel::ExtremeThirsty;
    // The two entities exclude each other: a thirsty plant gets the call to water, any other level
    // gets the countdown.
    if (_timeToWater) _timeToWater->SetActive(thirsty);
    if (_afterTimeWater) _afterTimeWater->SetActive(!thirsty);
    if (thirsty || !_humidLeftTime) return;
    // The countdown runs to the Good level and is worked out only for a plant that is not thirsty.
    engine::TimeSpan left = config->GetSecondsToReachHumidLevel(data->Humidity, HumidLevel::Good);
    JX::Shell::LocalStringExtension::SetString(*_humidLeftTime, "Time",
                                               QVCommon::TimeSpanExtension::ToGorbCleanFormatHHmm(left));
}

// The minus sign is fixed in the format, so the speed is passed as a positive loss per second:
// 0.0002 gives 0.0002 * 60 * 100 = 1.2 and prints as -1.2.
void UIHumidDashboard::DisplayHumidDecreaseSpeed(float decreasingSpeed) {
    if (_humidDecreasingSpeed)
        _humidDecreasingSpeed->SetText(
            fmt::format("<color=#{}>-{:.1f}</color> / Min", Rgb(_decreasingColor), decreasingSpeed * 60.0f * 100.0f));
}

// Takes the humidity as a fraction, so 0.425 prints as 42.5 / 100.
void UIHumidDashboard::DisplayCurrentHumidity(float humid) {
    if (_currentHumid)
        _currentHumid->SetText(fmt::format("<color=#{}>{:.1f}</color> / 100", Rgb(_humidityColor), humid * 100.0f));
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIHumidDashboard)
