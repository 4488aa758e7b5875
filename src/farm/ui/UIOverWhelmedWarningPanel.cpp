/*
 * Switches an over-watering warning on and off while the watering can is dragged. Each drag
 * message carries whether the can overlaps the land, and passes through CanBeVisible to
 * SetVisible. The selected plot is read afresh for each message, so the panel keeps no state of
 * its own, and its visibility changes only when a message or a direct call arrives.
 */
#include "farm/ui/UIOverWhelmedWarningPanel.h"

#include "farm/land/PlantLand.h"
#include "farm/plants/PlantConfig.h"
#include "farm/plants/PlantDataHelper.h"
#include "farm/scene/FarmManager.h"
#include "farm/scene/FarmMsgCenter.h"
#include "farm/ui/UIHumidDashboard.h"

namespace MyGame::Farm {

void UIOverWhelmedWarningPanel::Describe(engine::Type<UIOverWhelmedWarningPanel>& type) {
    type.Base<engine::Component>()
        .Field("_canvasGroup", &UIOverWhelmedWarningPanel::_canvasGroup)
        .Field("_humidDashboard", &UIOverWhelmedWarningPanel::_humidDashboard);
}

void UIOverWhelmedWarningPanel::OnEnable() {
    FarmMsgCenter::Instance().AddReceiver(FarmMsg::OnDraggingWaterCan, this,
                                          &UIOverWhelmedWarningPanel::OnDraggingWaterCan);
}

// Names the same message, object and method as OnEnable, so the panel listens to drags only while
// it is enabled.
void UIOverWhelmedWarningPanel::OnDisable() {
    FarmMsgCenter::Instance().RemoveReceiver(FarmMsg::OnDraggingWaterCan, this,
                                             &UIOverWhelmedWarningPanel::OnDraggingWaterCan);
}

void UIOverWhelmedWarningPanel::TryUpdateVisibility(bool isOverlappingLand) {
    SetVisible(CanBeVisible(isOverlappingLand));
}

bool UIOverWhelmedWarningPanel::CanBeVisible(bool isOverlappingLand) const {
    // An open humidity dashboard suppresses the warning even over a plot that is over-watered.
    return isOverlappingLand && !IsHumidBarOn() && IsOverWatered();
}

void UIOverWhelmedWarningPanel::SetVisible(bool on) {
    if (!_canvasGroup) return;
    // Hiding goes through alpha, not through disabling the component, so the drag subscription
    // stays and a later message can show the panel again.
    _canvasGroup->SetAlpha(on ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(on);
}

bool UIOverWhelmedWarningPanel::IsOverWatered() {
    PlantLand* land = FarmManager::StaticSelectedPlantLand();
    if (!land) return false;
    const Data::LandData* data = land->GetLandData();
    const PlantConfig* config = land->GetPlantConfig();
    // A missing plot, record or plant config counts as not over-watered, which keeps the warning
    // hidden.
    if (!data || !config) return false;
    return PlantDataHelper::GetHumidLevel(data->Humidity, *config) == HumidLevel::OverWatered;
}

bool UIOverWhelmedWarningPanel::IsHumidBarOn() const {
    return _humidDashboard && _humidDashboard->IsOn;
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIOverWhelmedWarningPanel)
