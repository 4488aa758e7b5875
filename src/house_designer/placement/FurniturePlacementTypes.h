#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The solver's answer for a piece: not asked yet, no legal spot, or a spot found.
enum class FurnitureStatus { Uncertain = 0, NonPlaceable = 1, Placeable = 2 };

/// How far a solve got.
enum class FurnitureSolveStep {
    FindTopLeftPoint = 0,
    BuildCollider = 1,
    FindTopRightPoint = 2,
    AdjustTopLeftPoint = 3,
    AdjustCollider = 4,
    FurnitureOverlapping = 5,
    FurnitureOverlappingResolving = 6,
    NotPlaceable = 7,
    Final = 8,
};

/// A side of the overlapped pieces that a moved piece may be pushed to.
enum class TestSide { Left = 0, Right = 1, Top = 2, Bottom = 3 };

constexpr auto Describe(FurnitureStatus) {
    using N = engine::EnumName<FurnitureStatus>;
    return std::array{N{FurnitureStatus::Uncertain, "Uncertain"}, N{FurnitureStatus::NonPlaceable, "NonPlaceable"},
                      N{FurnitureStatus::Placeable, "Placeable"}};
}

} // namespace QV::Brel::Kivo::HouseDesigner
