#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// Where a piece is in its move: resting on an area, following a finger, or left floating with no spot.
enum class FurnitureState { Placed = 0, Moving = 1, Hovering = 2 };

constexpr auto Describe(FurnitureState) {
    using N = engine::EnumName<FurnitureState>;
    return std::array{N{FurnitureState::Placed, "Placed"}, N{FurnitureState::Moving, "Moving"},
                      N{FurnitureState::Hovering, "Hovering"}};
}

} // namespace QV::Brel::Kivo::HouseDesigner
