#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core::Avatar {

/// What a character's mouth just did; the character's reactions answer to it.
enum class MouthActionType : int {
    // Tooth brushing stopped; no item.
    None = 0,
    // The item was eaten.
    Food = 1,
    // Something was drunk; the item may be none.
    Drink = 2,
};

constexpr auto Describe(MouthActionType) {
    using E = engine::EnumName<MouthActionType>;
    return std::array{E{MouthActionType::None, "None"}, E{MouthActionType::Food, "Food"},
                      E{MouthActionType::Drink, "Drink"}};
}

} // namespace QV::Brel::Core::Avatar
