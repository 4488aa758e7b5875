/*
 * Shows and hides the farm canvas and passes the plot's state to the plant controller, which
 * updates the modules.
 */
#include "farm/ui/FarmUI.h"

#include "farm/land/PlantLand.h"
#include "framework/input/ui/UIUtils.h"

namespace MyGame::Farm {

void FarmUI::Describe(engine::Type<FarmUI>& type) {
    type.Base<engine::Component>()
        .Field("_safeAreaScaler", &FarmUI::_safeAreaScaler)
        .Field("_canvas", &FarmUI::_canvas)
        .Field("_uiPlantController", &FarmUI::_uiPlantController)
        .Field("_camera", &FarmUI::_camera);
}

void FarmUI::OnMade() {
    QVFramework::Common::UI::UIUtils::AssertHasEventSystem();
    if (_safeAreaScaler) _safeAreaScaler->ForceUpdate();
    // The canvas starts disabled, so IsShown answers false until Show is called.
    if (_canvas) _canvas->SetEnabled(false);
    if (_uiPlantController) _uiPlantController->Init();
}

void FarmUI::Show(PlantLand& plantLand) {
    if (_canvas) _canvas->SetEnabled(true);
    TryUpdateUITo(plantLand.CurrentState);
}

void FarmUI::Hide() {
    // Only the canvas is switched off; the modules keep their last state until the next Show or
    // TryUpdateUITo.
    if (_canvas) _canvas->SetEnabled(false);
}

void FarmUI::TryUpdateUITo(PlantState forceUpdateToState) {
    if (_uiPlantController) _uiPlantController->UpdateUI(forceUpdateToState);
}

void FarmUI::ShowUIModule(FarmUIModules) {}

bool FarmUI::IsShown() const {
    // Visibility is read from the canvas itself, with no separate flag to keep in step; without a
    // canvas the answer is false.
    return _canvas && _canvas->Enabled();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::FarmUI)
