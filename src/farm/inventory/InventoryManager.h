#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "farm/records/InventoryData.h"
#include "framework/kernel/SingleDataAsset.h"
#include "shell/items/ItemPack.h"

namespace MyGame::Inventory {

/// What the player owns, in the loaded player record: counted catalogue rows and one entry per seed. The asset
/// holds a new player's starting lists and the delivery's rows. Every operation changes the record's lists in
/// place and hands out the live rows; nothing here saves. With no record loaded the lists are empty and changes
/// are dropped with an error.
class InventoryManager : public JX::FromBrel::Utils::SingleDataAsset<InventoryManager> {
public:
    static void Describe(engine::Type<InventoryManager>& type);

    static constexpr std::string_view ClassName = "InventoryManager";
    static constexpr int SeedInventoryCapacity = 21;
    // Every row counts as furniture.
    static constexpr std::string_view FurnitureCategory = "Furniture";

    using Row = MyGame::Farm::Data::InventoryData;
    using Seed = MyGame::Farm::Data::SeedInventoryData;

    std::vector<Row> DefaultInventoryData;
    std::vector<Seed> DefaultSeedInventoryData;
    // A copy of the live rows for inspection.
    std::vector<Row> CachedInventoryDataSef;

    static std::vector<Row>& CachedInventoryData();
    static std::vector<Seed>& CachedSeedData();

    // Adds to the row with this id, or appends a new one; a badge once set is kept. Furniture with the badge also
    // marks its catalogue category new and announces the arrival.
    static void Add(const std::string& inventoryID, int count, JX::Items::ItemCategory category,
                    bool withNewBadgeNotify);
    static Row* GetInventoryData(std::string_view inventoryID);
    static std::vector<Row*> GetFurnitureInventories();
    // The catalogue category of the row's piece; empty when the catalogue lacks it.
    static std::string GetFurnitureCategory(const Row& row);

    static void AddPack(const std::vector<JX::Items::ItemPackUnit>& units, bool changeVisual);
    // Coins and ad coupons go to the wallet, furniture arrives with its badge, a seed unit is one loose seed
    // whatever its count; other currencies and Unknown are ignored.
    static void AddPackUnitToInventory(const JX::Items::ItemPackUnit& unit, bool changeVisual);

    // Appends a seed with a fresh id; the seed-bag limit is the caller's to check.
    static void AddSeed(const std::string& seedName, bool isSeedBag);
    static void AddOrUpdateSeedData(const Seed& data);
    static bool IsSeedBagFull();
    static void ConsumeSeed(std::string_view guid);
    // Null when no seed has this id.
    static const std::string* GetSeedName(std::string_view guid);
    static Seed* GetSeedData(std::string_view guid);
    static int GetSeedCount(std::string_view seedName);

    // The configured delivery's rows in order, the rows themselves.
    std::deque<Row*> GetNewDeliveryItems();
    // One of every piece of the pack, or of the whole catalogue, without badges.
    static void AddFurniturePackToData(const std::string& pack);
    static void SimulateGetAllFurniture();

    void sync();
    void syncFromDB();

private:
    std::vector<Row> _fakeDeliveryData;
};

} // namespace MyGame::Inventory
