#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"

namespace engine {
class VectorSprite;
}

namespace JX::Items {

/// What item pack units ask of the plant table, which the farm fills in when it starts. Unset, there are no plants
/// and no seed bags.
struct ItemPackLinks {
    // Every plant name of the plant table, in its order.
    std::function<std::vector<std::string>()> PlantNames;
    // The seed-bag picture of a plant.
    std::function<engine::Asset<engine::VectorSprite>(const std::string& plantName)> SeedBagIcon;
    // The seed picture of a plant, as the reward views show it.
    std::function<engine::Asset<engine::VectorSprite>(const std::string& plantName)> SeedIcon;

    static ItemPackLinks& Current();
};

} // namespace JX::Items
