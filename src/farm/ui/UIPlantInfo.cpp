/*
 * Runs the card of the selected plot. UpdateUI turns a plant state into showing or hiding it, and
 * the watering lesson decides whether a waiting or ripe plant gets the card or the guide dialog.
 * Show fills in the whole card; OnUpdate then keeps growth, time, humidity and health current
 * while the plant waits for water or grows. The plot is fetched anew at each step, and a missing
 * one ends the step early.
 */
#include "farm/ui/UIPlantInfo.h"

#include "engine/core/Entity.h"
#include "farm/collection/CollectionManager.h"
#include "farm/land/PlantLand.h"
#include "farm/plants/PlantConfig.h"
#include "farm/scene/FarmManager.h"
#include "framework/helpers/TimeSpanExtension.h"
#include "shell/guide/tutorial/GuideManager.h"

namespace MyGame::Farm {

using JX::Shell::GuideManager;
using JX::Shell::GuideMessage;

void UIPlantInfo::Describe(engine::Type<UIPlantInfo>& type) {
    type.Base<FarmUIModuleBase>()
        .Field("_plantImage", &UIPlantInfo::_plantImage)
        .Field("_plantName", &UIPlantInfo::_plantName)
        .Field("_progressBar", &UIPlantInfo::_progressBar)
        .Field("_leftTime", &UIPlantInfo::_leftTime)
        .Field("_humidBar", &UIPlantInfo::_humidBar)
        .Field("_healthBar", &UIPlantInfo::_healthBar)
        .Field("_animator", &UIPlantInfo::_animator)
        .Field("_defaultPlantImage", &UIPlantInfo::_defaultPlantImage);
}

PlantLand* UIPlantInfo::CachedPlantLand() {
    return FarmManager::StaticSelectedPlantLand();
}

void UIPlantInfo::UpdateUI(PlantState toState) {
    switch (toState) {
    case PlantState::WaitingForWater:
    case PlantState::ReadyToHarvest:
        // Until the watering lesson is complete, its dialog takes the place of the card.
        if (GuideManager::HasCompleteGuide(GuideMessage::S31_HowToWater)) {
            Show();
        } else {
            GuideManager::ShowGuideDialog(GuideMessage::S31_HowToWater, nullptr);
            Hide();
        }
        break;
    case PlantState::PlantGrowing:
        // The watering lesson is over: its line goes with it. This module runs before the watering controls, so
        // left to them the line would stay over the panels until the player leaves the plot.
        if (!GuideManager::HasCompleteGuide(GuideMessage::S31_HowToWater)) GuideManager::HideGuideDialog();
        // Has to come after the check above, which looks for a lesson still open; marked first,
        // the dialog would not be hidden.
        GuideManager::TryMarkGuideComplete(GuideMessage::S31_HowToWater);
        Show();
        break;
    default: Hide(); return;
    }
    if (_animator) _animator->SetBool(ShouldFloat, true);
}

void UIPlantInfo::Show() {
    GetEntity().SetActive(true);
    PlantLand* land = CachedPlantLand();
    // The steps below read the selected plot; without one the card keeps what it showed.
    if (!land) return;
    // A ripe plant's bar is never moved again, so it shows full at once; eased, it would stay at a sliver.
    if (_progressBar) _progressBar->UpdateVisual(land->GetProgress(), land->CurrentState == PlantState::ReadyToHarvest);
    const PlantConfig* config = land->GetPlantConfig();
    // A plant not yet collected, or a plot without a config, gets the default picture and the
    // placeholder name.
    if (config && CollectionManager::Instance().HasCollection(config->PlantName)) {
        if (_plantImage) _plantImage->SetSprite(config->PlantIcon.Path());
        if (_plantName) _plantName->SetText(config->GetLocalizedPlantName());
    } else {
        if (_plantImage) _plantImage->SetSprite(_defaultPlantImage.Path());
        if (_plantName) _plantName->SetText(std::string(DefaultPlantName));
    }
    // The bands belong to one plant's thresholds, so they are sized again at each Show in case the
    // selection has changed.
    if (_humidBar) _humidBar->Config(*land);
    // OnUpdate leaves a ripe plant alone, so its zero time has to be written here or the last
    // countdown would remain.
    if (land->CurrentState == PlantState::ReadyToHarvest && _leftTime)
        _leftTime->SetText(QVCommon::TimeSpanExtension::ToGorbClockFormat(engine::TimeSpan()));
    // Snapping keeps the health bar from easing up out of the value left by the plot shown before.
    UpdateBars(true);
}

void UIPlantInfo::Hide() {
    GetEntity().SetActive(false);
}

void UIPlantInfo::UpdateBars(bool snap) {
    PlantLand* land = CachedPlantLand();
    if (!land) return;
    if (_humidBar) _humidBar->UpdateVisual(*land);
    const Data::LandData* data = land->GetLandData();
    // `snap` reaches only the health bar; the humidity bar eases its rises in either case.
    if (_healthBar && data) _healthBar->UpdateVisual(data->Health, snap);
}

void UIPlantInfo::OnUpdate() {
    PlantLand* land = CachedPlantLand();
    if (!land) return;
    // A ripe plant stops here, which leaves its full bar and zero time as Show set them.
    if (land->CurrentState != PlantState::WaitingForWater && land->CurrentState != PlantState::PlantGrowing) return;
    const Data::LandData* data = land->GetLandData();
    if (!data) return;
    // Before the first watering there is no countdown: the text shows the plant's whole growing
    // time and the progress bar stays where Show put it.
    if (data->HasBeenWatered) {
        if (_progressBar) _progressBar->UpdateVisual(land->GetProgress(), false);
        if (_leftTime) _leftTime->SetText(QVCommon::TimeSpanExtension::ToGorbClockFormat(land->LeftTimeSpan()));
    } else if (const PlantConfig* config = land->GetPlantConfig(); config && _leftTime) {
        _leftTime->SetText(QVCommon::TimeSpanExtension::ToGorbClockFormat(config->PlantGrowTimeSpan()));
    }
    UpdateBars(false);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIPlantInfo)
