#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace MyGame::Farm {

/// Where a plot is in the life of its plant, as the farm UI sees it.
enum class PlantState {
    WaitingForSeed = 0,
    WaitingForWater = 1,
    PlantGrowing = 2,
    ReadyToHarvest = 3,
    ConfirmHarvest = 4
};
constexpr auto Describe(PlantState) {
    using E = engine::EnumName<PlantState>;
    return std::array{E{PlantState::WaitingForSeed, "WaitingForSeed"},
                      E{PlantState::WaitingForWater, "WaitingForWater"}, E{PlantState::PlantGrowing, "PlantGrowing"},
                      E{PlantState::ReadyToHarvest, "ReadyToHarvest"}, E{PlantState::ConfirmHarvest, "ConfirmHarvest"}};
}

} // namespace MyGame::Farm
