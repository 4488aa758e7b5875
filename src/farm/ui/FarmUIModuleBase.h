#pragma once

#include "engine/core/Component.h"
#include "farm/ui/FarmUIModules.h"

namespace MyGame::Farm {

enum class PlantState;

/// One part of the farm UI; it decides for itself whether and how it shows for the focused plot's state.
class FarmUIModuleBase : public engine::Component {
public:
    static void Describe(engine::Type<FarmUIModuleBase>& type);

    ~FarmUIModuleBase() override = 0;

    FarmUIModules ModuleType() const { return _moduleType; }

    // Once, when the farm UI is made, in the controller's list order.
    virtual void Init() {}
    virtual void UpdateUI(PlantState toState) = 0;

protected:
    FarmUIModules _moduleType = FarmUIModules::None;
};

} // namespace MyGame::Farm
