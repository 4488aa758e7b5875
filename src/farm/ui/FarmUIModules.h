/*
 * Names the parts of the farm UI as bit flags and gives reflection their spelling.
 */
#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace MyGame::Farm {

/// The parts of the farm UI, as flags.
enum class FarmUIModules {
    None = 0,
    // From here on each value is a separate bit, so parts can be combined: SeedList with
    // PlantToolBar is 1 + 4 = 5.
    SeedList = 1,
    PlantInfo = 2,
    PlantToolBar = 4,
    HarvestButton = 8,
    HarvestConfirmPanel = 16,
};
constexpr auto Describe(FarmUIModules) {
    using E = engine::EnumName<FarmUIModules>;
    // Written by hand apart from the enum, so a new flag needs a row here too.
    return std::array{E{FarmUIModules::None, "None"},
                      E{FarmUIModules::SeedList, "SeedList"},
                      E{FarmUIModules::PlantInfo, "PlantInfo"},
                      E{FarmUIModules::PlantToolBar, "PlantToolBar"},
                      E{FarmUIModules::HarvestButton, "HarvestButton"},
                      E{FarmUIModules::HarvestConfirmPanel, "HarvestConfirmPanel"}};
}

} // namespace MyGame::Farm
