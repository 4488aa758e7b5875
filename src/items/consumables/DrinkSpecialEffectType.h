/*
 * Names the drinking effects and pairs each with its text name for reflection.
 */
#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

// What plays at a character's mouth when it drinks.
enum class DrinkSpecialEffectType { Bubble = 0, Fireworks = 1, Heart = 2, Snow = 3, None = -1 };
// The argument only selects this overload by its type. A new effect needs its pair here too. Zero
// is Bubble, so a field meant to start without an effect must be set to None.
constexpr auto Describe(DrinkSpecialEffectType) {
    using E = engine::EnumName<DrinkSpecialEffectType>;
    return std::array{E{DrinkSpecialEffectType::Bubble, "Bubble"}, E{DrinkSpecialEffectType::Fireworks, "Fireworks"},
                      E{DrinkSpecialEffectType::Heart, "Heart"}, E{DrinkSpecialEffectType::Snow, "Snow"},
                      E{DrinkSpecialEffectType::None, "None"}};
}

} // namespace QV::Brel::Core
