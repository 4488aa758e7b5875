#pragma once

#include "engine/ui/Button.h"
#include "farm/ui/FarmUIModuleBase.h"

namespace MyGame::Farm {

/// The button that a ripe, focused plot shows; pressing it starts the harvest.
class UIHarvestButton : public FarmUIModuleBase {
public:
    static void Describe(engine::Type<UIHarvestButton>& type);

    void Init() override;
    void UpdateUI(PlantState toState) override;
    void OnHarvestClick();

private:
    engine::Ref<engine::Button> _harvestBtn;
};

} // namespace MyGame::Farm
