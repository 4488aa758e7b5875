#pragma once

#include <array>

#include "engine/reflect/Codec.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// Which kind of template stands behind a catalogue row.
enum class FurnitureReferenceType : int {
    // A furniture piece.
    StaticObject = 0,
    // A draggable item.
    ItemDraggable = 1,
    // A wall, floor or skirting pattern.
    Pattern = 2,
};

constexpr auto Describe(FurnitureReferenceType) {
    using T = FurnitureReferenceType;
    using N = engine::EnumName<T>;
    return std::array{N{T::StaticObject, "StaticObject"}, N{T::ItemDraggable, "ItemDraggable"},
                      N{T::Pattern, "Pattern"}};
}

} // namespace QV::Brel::Kivo::HouseDesigner
