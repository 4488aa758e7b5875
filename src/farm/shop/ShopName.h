#pragma once

#include <array>

#include "engine/reflect/Type.h"
#include "shell/mainui/MainUILinks.h"

namespace MyGame::Shop {

// The main UI names the tabs; the shop shares its enumeration.
using ShopName = JX::Shell::ShopName;

} // namespace MyGame::Shop

namespace JX::Shell {
constexpr auto Describe(ShopName) {
    using E = engine::EnumName<ShopName>;
    return std::array{E{ShopName::DailySeed, "DailySeed"}, E{ShopName::Seed, "Seed"},
                      E{ShopName::Furniture, "Furniture"}};
}
} // namespace JX::Shell
