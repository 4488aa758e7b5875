#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/vector/VectorSprite.h"

namespace MyGame::Farm {

// The picture of an owned seed: its plant's bag for a shop bag, its loose seed otherwise. Empty for a plant the
// table lacks.
engine::Asset<engine::VectorSprite> SeedIconOf(const std::string& plantName, bool isSeedBag);
// The same for an owned seed's id; empty for an unknown id.
engine::Asset<engine::VectorSprite> SeedIconOfGuid(const std::string& seedGuid);

} // namespace MyGame::Farm
