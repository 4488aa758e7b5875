#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "farm/ui/FarmUIModuleBase.h"

namespace MyGame::Farm {

class UIHarvestInfo;

/// The farm UI's list of modules, updated together and in order.
class UIPlantController : public engine::Component {
public:
    static void Describe(engine::Type<UIPlantController>& type);

    // Every module's Init, in list order.
    void Init();
    // Every module's UpdateUI, in list order.
    void UpdateUI(PlantState toState);

    const std::vector<engine::Ref<FarmUIModuleBase>>& Modules() const { return _uiModules; }
    UIHarvestInfo* HarvestInfo() const;

private:
    std::vector<engine::Ref<FarmUIModuleBase>> _uiModules;
    engine::Ref<UIHarvestInfo> _uiHarvestInfo;
};

} // namespace MyGame::Farm
