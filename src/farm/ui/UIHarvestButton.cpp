/*
 * Shows the harvest button while the reported state is ReadyToHarvest and turns a click into
 * ChangeToHarvestingState on the selected plot.
 */
#include "farm/ui/UIHarvestButton.h"

#include "engine/core/Entity.h"
#include "farm/land/PlantLand.h"
#include "farm/scene/FarmManager.h"
#include "shell/audio/GameAudioLut.h"

namespace MyGame::Farm {

void UIHarvestButton::Describe(engine::Type<UIHarvestButton>& type) {
    type.Base<FarmUIModuleBase>().Field("_harvestBtn", &UIHarvestButton::_harvestBtn);
}

void UIHarvestButton::Init() {
    if (_harvestBtn) _harvestBtn->OnClick.Add(this, &UIHarvestButton::OnHarvestClick);
}

void UIHarvestButton::UpdateUI(PlantState toState) {
    if (_harvestBtn) _harvestBtn->GetEntity().SetActive(toState == PlantState::ReadyToHarvest);
}

void UIHarvestButton::OnHarvestClick() {
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::HarvestButton);
    // Looked up at the click and not remembered from UpdateUI; with no plot selected, only the
    // sound plays.
    if (PlantLand* land = FarmManager::StaticSelectedPlantLand()) land->ChangeToHarvestingState();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIHarvestButton)
