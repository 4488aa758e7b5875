#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core::Avatar {

/// A character's age group; a character has one, filters accept a set (bits).
enum class AgeType : int { None = 0, Baby = 1, Child = 2, Adult = 4, Elder = 8 };

constexpr auto Describe(AgeType) {
    using E = engine::EnumName<AgeType>;
    return std::array{E{AgeType::None, "None"}, E{AgeType::Baby, "Baby"}, E{AgeType::Child, "Child"},
                      E{AgeType::Adult, "Adult"}, E{AgeType::Elder, "Elder"}};
}

constexpr AgeType operator|(AgeType a, AgeType b) {
    return static_cast<AgeType>(static_cast<int>(a) | static_cast<int>(b));
}

} // namespace QV::Brel::Core::Avatar
