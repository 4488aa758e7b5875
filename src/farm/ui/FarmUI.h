#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "farm/ui/FarmUIModules.h"
#include "farm/ui/UIPlantController.h"
#include "framework/input/ui/UISafeAreaScaler.h"
#include "framework/kernel/SingleBehaviour.h"

namespace MyGame::Farm {

class FarmUI;
class PlantLand;

/// The farm UI is made per scene from the template named like its type, and dies with the scene.
class FarmUISettings : public JX::FromBrel::Utils::DefaultResourcePathProvider<FarmUI>,
                       public JX::FromBrel::Utils::ISingleBehaviourSettings {
public:
    std::string Path() const override { return DefaultResourcePathProvider<FarmUI>::Path(); }
    bool DontDestroyOnLoad() const override { return false; }
    bool CreateNewOrLoadFromResource() const override { return true; }
};

/// The screen-space canvas shown while a plot is focused: the seed list, plant info, watering, harvest button and
/// harvest panel, each showing itself for the plot's state.
class FarmUI : public JX::FromBrel::Utils::SingleBehaviour<FarmUI, FarmUISettings> {
public:
    static void Describe(engine::Type<FarmUI>& type);

    // Canvas on, then every module updated to the plot's state.
    void Show(PlantLand& plantLand);
    void Hide();
    void TryUpdateUITo(PlantState forceUpdateToState);
    // Kept for callers; it changes nothing.
    void ShowUIModule(FarmUIModules modules);

    engine::Camera* Camera() const { return _camera.Get(); }
    UIPlantController* PlantController() const { return _uiPlantController.Get(); }
    bool IsShown() const;

private:
    void OnMade() override;

    engine::Ref<JX::UITools::UISafeAreaScaler> _safeAreaScaler;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<UIPlantController> _uiPlantController;
    engine::Ref<engine::Camera> _camera;
};

} // namespace MyGame::Farm
