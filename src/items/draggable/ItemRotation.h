#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

/// The places an item can be turned for; each area asks for its own, the item itself uses `Drag` while held.
enum class ItemRotationType : int {
    Normal = 0,
    Ground = 1,
    Box = 2,
    LeftHand = 3,
    RightHand = 4,
    Hat = 5,
    TableUpsideDown = 6,
    TableFaceLeft = 7,
    BagOnWall = 8,
    Drag = 10,
};

constexpr auto Describe(ItemRotationType) {
    using engine::EnumName;
    using R = ItemRotationType;
    return std::array{EnumName<R>{R::Normal, "Normal"},
                      EnumName<R>{R::Ground, "Ground"},
                      EnumName<R>{R::Box, "Box"},
                      EnumName<R>{R::LeftHand, "LeftHand"},
                      EnumName<R>{R::RightHand, "RightHand"},
                      EnumName<R>{R::Hat, "Hat"},
                      EnumName<R>{R::TableUpsideDown, "TableUpsideDown"},
                      EnumName<R>{R::TableFaceLeft, "TableFaceLeft"},
                      EnumName<R>{R::BagOnWall, "BagOnWall"},
                      EnumName<R>{R::Drag, "Drag"}};
}

/// One rotation preset of an item, Euler degrees.
struct ItemRotationConfig {
    static void Describe(engine::Type<ItemRotationConfig>& type);

    ItemRotationType itemRotationType = ItemRotationType::Normal;
    float rotX = 0.0f;
    float rotY = 0.0f;
    float rotZ = 0.0f;
};

/// Which hand of a character holds an item; a point may serve both.
enum class AnimalHandSide { None = 0, Left = 1, Right = 2 };

constexpr auto Describe(AnimalHandSide) {
    using engine::EnumName;
    return std::array{EnumName<AnimalHandSide>{AnimalHandSide::None, "None"},
                      EnumName<AnimalHandSide>{AnimalHandSide::Left, "Left"},
                      EnumName<AnimalHandSide>{AnimalHandSide::Right, "Right"}};
}

// Every flag of `wanted` is in `set`.
constexpr bool HasAllFlags(AnimalHandSide set, AnimalHandSide wanted) {
    return (static_cast<int>(set) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

} // namespace QV::Brel::Core
