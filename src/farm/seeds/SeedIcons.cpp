/*
 * Finds the picture of a seed in the plant table. SeedIconOfGuid first turns the id into a plant
 * name and a bag flag through the inventory, then leaves the choice to SeedIconOf.
 */
#include "farm/seeds/SeedIcons.h"

#include "farm/inventory/InventoryManager.h"
#include "farm/plants/PlantLut.h"

namespace MyGame::Farm {

engine::Asset<engine::VectorSprite> SeedIconOf(const std::string& plantName, bool isSeedBag) {
    const PlantConfig* config = PlantLut::Instance().GetConfig(plantName);
    if (!config) return {};
    return isSeedBag ? config->SeedBagIcon : config->SeedIcon;
}

engine::Asset<engine::VectorSprite> SeedIconOfGuid(const std::string& seedGuid) {
    const auto* seed = MyGame::Inventory::InventoryManager::GetSeedData(seedGuid);
    return seed ? SeedIconOf(seed->SeedName, seed->IsSeedBag) : engine::Asset<engine::VectorSprite>();
}

} // namespace MyGame::Farm
