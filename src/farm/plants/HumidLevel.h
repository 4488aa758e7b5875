#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace MyGame::Farm {

/// The soil's humidity bands, wettest first; each has its own threshold and health trend in the plant table.
enum class HumidLevel { OverWatered = 0, Best = 1, Good = 2, Thirsty = 3, ExtremeThirsty = 4 };
constexpr auto Describe(HumidLevel) {
    using E = engine::EnumName<HumidLevel>;
    return std::array{E{HumidLevel::OverWatered, "OverWatered"}, E{HumidLevel::Best, "Best"},
                      E{HumidLevel::Good, "Good"}, E{HumidLevel::Thirsty, "Thirsty"},
                      E{HumidLevel::ExtremeThirsty, "ExtremeThirsty"}};
}

} // namespace MyGame::Farm
