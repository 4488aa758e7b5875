#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"
#include "scene/kernel/IInitializeable.h"

namespace MyGame::Farm {

class PlantLand;

/// The farm scene's manager: knows the selected plot, focuses a touched plot and ends the focus.
class FarmManager
    : public JX::FromBrel::Utils::SingleBehaviour<FarmManager, JX::FromBrel::Utils::InSceneSingleBehaviourSettings>,
      public QV::Brel::Core::IInitializeable {
public:
    static void Describe(engine::Type<FarmManager>& type);

    static constexpr std::string_view ClassName = "FarmManager";
    // Graph events raised on the manager's entity through the scene's event centre.
    static constexpr std::string_view FocusOnPlant = "FocusOnPlant";
    static constexpr std::string_view StopFocusOnPlant = "StopFocusOnPlant";

    // The selected plot, or none (also once its plot is gone).
    PlantLand* SelectedPlantLand() const;
    // The selected plot of the scene's manager, or none.
    static PlantLand* StaticSelectedPlantLand();

    void Initialize() override;
    void HandlerOnFocus(PlantLand* plantLand);
    void OnFocusCanceled();
    void TryPopOutGuide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPlantLandTouched(PlantLand* plantLand);

    engine::Ref<PlantLand> _selectedPlantLand;
};

} // namespace MyGame::Farm
