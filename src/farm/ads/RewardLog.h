#pragma once

#include <string>
#include <vector>

#include "shell/items/ItemPack.h"

namespace MyGame::Ads {

/// Grants a reward through the floating get-item lines, each with `suffix`; a scene without the lines still pays.
void ShowAndGrant(const std::vector<JX::Items::ItemPackUnit>& units, const std::string& suffix);

} // namespace MyGame::Ads
