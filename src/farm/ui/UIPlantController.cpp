/*
 * Passes Init and each plant state on to a configured list of UI modules, skipping empty entries.
 */
#include "farm/ui/UIPlantController.h"

#include "farm/ui/UIHarvestInfo.h"

namespace MyGame::Farm {

void UIPlantController::Describe(engine::Type<UIPlantController>& type) {
    type.Base<engine::Component>()
        .Field("_uiModules", &UIPlantController::_uiModules)
        .Field("_uiHarvestInfo", &UIPlantController::_uiHarvestInfo);
}

void UIPlantController::Init() {
    for (const engine::Ref<FarmUIModuleBase>& module : _uiModules)
        if (module) module->Init();
}

void UIPlantController::UpdateUI(PlantState toState) {
    // The list order matters: UIPlantInfo closes the watering lesson's dialog in its update and
    // counts on running before the watering controls.
    for (const engine::Ref<FarmUIModuleBase>& module : _uiModules)
        if (module) module->UpdateUI(toState);
}

UIHarvestInfo* UIPlantController::HarvestInfo() const {
    return _uiHarvestInfo.Get();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIPlantController)
