#pragma once

#include <functional>

#include "farm/land/PlantState.h"

namespace MyGame::Farm {

class PlantLand;

/// The farm UI as the plots and the farm manager reach it; the UI sets these when it is wired. Unset, each call
/// does nothing.
struct FarmSceneLinks {
    // Opens the farm UI for the plot's current state.
    std::function<void(PlantLand&)> ShowFarmUI;
    std::function<void()> HideFarmUI;
    // Brings every farm UI module to the state of the selected plot.
    std::function<void(PlantState)> UpdateFarmUI;

    static FarmSceneLinks& Current();
};

} // namespace MyGame::Farm
