#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The kind of surface a pattern area is: wallpapers go on walls, floor patterns on floors and skirting boards.
enum class PatternType : int { Wall = 0, Floor = 1, Skirting = 2 };

constexpr auto Describe(PatternType) {
    using E = engine::EnumName<PatternType>;
    return std::array{E{PatternType::Wall, "Wall"}, E{PatternType::Floor, "Floor"},
                      E{PatternType::Skirting, "Skirting"}};
}

} // namespace QV::Brel::Kivo::HouseDesigner
