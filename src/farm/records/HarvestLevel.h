#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace MyGame::Farm {

/// A harvest's grade, best first; its names go out with the harvest's analytics event.
enum class HarvestLevel { S = 0, A = 1, B = 2, C = 3 };
constexpr auto Describe(HarvestLevel) {
    using E = engine::EnumName<HarvestLevel>;
    return std::array{E{HarvestLevel::S, "S"}, E{HarvestLevel::A, "A"}, E{HarvestLevel::B, "B"},
                      E{HarvestLevel::C, "C"}};
}

} // namespace MyGame::Farm
