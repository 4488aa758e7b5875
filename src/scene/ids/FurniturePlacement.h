#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// Where a piece may stand (one kind a piece) and what an area accepts (a set of kinds).
enum class FurniturePlacement : int {
    None = 0,
    Wall = 1,
    Floor = 2,
    WallDecoration = 4,
    FloorDecoration = 8,
    Ceiling = 16,
    // The fixed colliders of the room.
    Static = 32,
    // The stand-in collider that holds a dragged piece's target spot.
    Placeholder = 64,
    Curtain = 128,
    All = -1,
};

constexpr FurniturePlacement operator|(FurniturePlacement a, FurniturePlacement b) {
    return FurniturePlacement(int(a) | int(b));
}
constexpr FurniturePlacement operator&(FurniturePlacement a, FurniturePlacement b) {
    return FurniturePlacement(int(a) & int(b));
}
constexpr FurniturePlacement operator~(FurniturePlacement a) {
    return FurniturePlacement(~int(a));
}

// Content may write a single kind by name, or any set as its number.
constexpr auto Describe(FurniturePlacement) {
    using P = FurniturePlacement;
    using N = engine::EnumName<P>;
    return std::array{N{P::None, "None"},
                      N{P::Wall, "Wall"},
                      N{P::Floor, "Floor"},
                      N{P::WallDecoration, "WallDecoration"},
                      N{P::FloorDecoration, "FloorDecoration"},
                      N{P::Ceiling, "Ceiling"},
                      N{P::Static, "Static"},
                      N{P::Placeholder, "Placeholder"},
                      N{P::Curtain, "Curtain"},
                      N{P::All, "All"}};
}

} // namespace QV::Brel::Kivo::HouseDesigner
