#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

/// A character's age group, stored with its look; values are flags so that a set of ages fits one number.
enum class AgeType : int { Baby = 1, Child = 2, Adult = 4, Elder = 8 };

constexpr auto Describe(AgeType) {
    using E = engine::EnumName<AgeType>;
    return std::array{E{AgeType::Baby, "Baby"}, E{AgeType::Child, "Child"}, E{AgeType::Adult, "Adult"},
                      E{AgeType::Elder, "Elder"}};
}

} // namespace QV::Brel::Core
