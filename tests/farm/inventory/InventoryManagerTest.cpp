/*
 * Checks how rewards and purchases become inventory: furniture is added up in one row per id, each
 * seed gets an entry of its own, and currency goes to the wallet. AddPack and
 * AddPackUnitToInventory sort the units by category, while Add and AddSeed write the rows
 * directly. The tests read the rows back from the player record and compare them with the lookups,
 * the badge data and the messages counted by the fixture. Everything rests on a loaded record, and
 * the last test takes it away to see each change refused.
 */
#include "farm/inventory/InventoryManager.h"
#include "farm/WalletFixture.h"
#include "farm/inventory/NotificationBadgeHelper.h"
#include "scene/saveable/Guid.h"

namespace MyGame::Inventory::test {
namespace {

using JX::Items::ItemCategory;
using JX::Items::ItemPackUnit;

// The catalogue's chair, a "Chair"-category piece.
constexpr const char* Chair = "Furniture/WoodenChair";

class InventoryManagerTest : public MyGame::Wallet::test::WalletFixture {
protected:
    std::vector<MyGame::Farm::Data::InventoryData>& Rows() { return Record().UserInventoryPackData.InventoryData; }
    std::vector<MyGame::Farm::Data::SeedInventoryData>& Seeds() { return Record().UserInventoryPackData.SeedData; }
};

TEST_F(InventoryManagerTest, FurnitureWithABadgeAddsUpInOneRowAndMarksItsCategoryNew) {
    InventoryManager::Add(Chair, 1, ItemCategory::Furniture, true);
    InventoryManager::Add(Chair, 1, ItemCategory::Furniture, true);
    ASSERT_EQ(Rows().size(), 1u);
    // A reference into the live vector, which holds only while no row is added or removed; the
    // rest of the test just reads.
    const auto& row = Rows()[0];
    EXPECT_EQ(row.Cnt, 2);
    EXPECT_EQ(row.AvailableCount, 2);
    EXPECT_TRUE(row.IsNew);
    EXPECT_EQ(row.LastGetTime, Now.Ticks());
    // Each addition with a badge sends its own message, so two additions give two, although they
    // share a row and list the category once.
    EXPECT_EQ(NewFurnitureSends(), 2);
    EXPECT_TRUE(Record().UserNotificationData.JustGotNewFurniture);
    const std::string category = InventoryManager::GetFurnitureCategory(row);
    ASSERT_FALSE(category.empty());
    EXPECT_EQ(Record().UserNotificationData.JustGotNewFurnitureCategories, std::vector<std::string>{category})
        << "listed once";
    EXPECT_TRUE(NotificationBadgeHelper::CategoryContainsNewItems(category));
    // The lookup returns the address of the row inside the vector, so a change made through it
    // reaches the record. Adding another row may move the vector and leave the pointer dangling.
    EXPECT_EQ(InventoryManager::GetInventoryData(Chair), &Rows()[0]) << "the live row";
    EXPECT_EQ(InventoryManager::GetInventoryData("Furniture/Nothing"), nullptr);
}

TEST_F(InventoryManagerTest, AnAdditionWithoutABadgeKeepsAnOldOneAndTellsNobody) {
    InventoryManager::Add(Chair, 1, ItemCategory::Furniture, true);
    InventoryManager::Add("Furniture/RoundTable", 3, ItemCategory::Furniture, false);
    // The chair goes from 1 to 3 in its old row. Adding without a badge does not clear the mark
    // from the first addition, and only that first one sent a message.
    InventoryManager::Add(Chair, 2, ItemCategory::Furniture, false);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0].ID, Chair) << "first received, first listed";
    EXPECT_EQ(Rows()[0].Cnt, 3);
    EXPECT_TRUE(Rows()[0].IsNew);
    EXPECT_FALSE(Rows()[1].IsNew);
    EXPECT_EQ(NewFurnitureSends(), 1);
    EXPECT_EQ(InventoryManager::GetFurnitureInventories().size(), 2u);
}

TEST_F(InventoryManagerTest, RewardUnitsReachTheWalletTheRowsAndTheSeeds) {
    // The flag asks for wallet changes to be announced. Units that cannot be granted, the gems and
    // the one of unknown category, leave nothing behind and do not stop the others: the second
    // Carrot unit adds no seed.
    InventoryManager::AddPack({{ItemCategory::Currency, "Coin", 100},
                               {ItemCategory::Currency, "AdCoupon", 2},
                               {ItemCategory::Currency, "Gem", 5},
                               {ItemCategory::Furniture, Chair, 1},
                               {ItemCategory::Seed, "Carrot", 3},
                               {ItemCategory::Unknown, "Carrot", 1}},
                              true);
    EXPECT_EQ(Record().Coins, 100);
    EXPECT_EQ(Record().AdCoupons, 2);
    EXPECT_EQ(Record().Gems, 0) << "gems are never granted";
    EXPECT_EQ(Changes(), (std::vector<CurrencyChange>{{false, MyGame::Wallet::PriceType::Coin, 100},
                                                      {false, MyGame::Wallet::PriceType::AdCoupon, 100}}));
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Rows()[0].IsNew) << "a granted piece always comes with its badge";
    ASSERT_EQ(Seeds().size(), 1u) << "one loose seed whatever the count";
    EXPECT_EQ(Seeds()[0].SeedName, "Carrot");
    EXPECT_FALSE(Seeds()[0].IsSeedBag);

    Changes().clear();
    // With the flag off the coins are still paid, 100 + 5, but no change is announced.
    InventoryManager::AddPackUnitToInventory({ItemCategory::Currency, "Coin", 5}, false);
    EXPECT_EQ(Record().Coins, 105);
    EXPECT_TRUE(Changes().empty()) << "the caller animates the bar itself";
}

TEST_F(InventoryManagerTest, SeedsAreOneEntryEachUnderTheirOwnId) {
    // Even steps add Pea and odd steps Carrot, ten of each, and the first five are bags. That is
    // not yet full; one more bag, making 21 entries with six bags among them, fills it. Another
    // loose seed is still accepted, which brings Carrot to 12.
    for (int i = 0; i < 20; ++i)
        InventoryManager::AddSeed(i % 2 ? "Carrot" : "Pea", i < 5);
    EXPECT_FALSE(InventoryManager::IsSeedBagFull());
    InventoryManager::AddSeed("Carrot", true);
    EXPECT_TRUE(InventoryManager::IsSeedBagFull());
    InventoryManager::AddSeed("Carrot", false);
    EXPECT_EQ(Seeds().size(), 22u) << "the limit is the callers' to check";
    EXPECT_EQ(InventoryManager::GetSeedCount("Carrot"), 12) << "bags and loose seeds together";
    EXPECT_EQ(InventoryManager::GetSeedCount("Pea"), 10);

    std::vector<std::string> ids;
    for (const auto& seed : Seeds()) {
        EXPECT_EQ(seed.Guid.size(), 36u);
        EXPECT_TRUE(QV::Brel::Core::Database::Guid::Parse(seed.Guid).has_value()) << seed.Guid;
        ids.push_back(seed.Guid);
    }
    // Sorting puts equal ids side by side, which std::unique needs in order to find a repeat.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());

    // Copied, because consuming the seed removes the row that owns this string and the id is used
    // again afterwards. The first entry came from step 0, so it is a Pea.
    const std::string pea = Seeds()[0].Guid;
    ASSERT_NE(InventoryManager::GetSeedName(pea), nullptr);
    EXPECT_EQ(*InventoryManager::GetSeedName(pea), "Pea");
    InventoryManager::ConsumeSeed(pea);
    EXPECT_EQ(InventoryManager::GetSeedData(pea), nullptr);
    EXPECT_EQ(InventoryManager::GetSeedName(pea), nullptr);
    EXPECT_EQ(Seeds().size(), 21u);
    EXPECT_TRUE(errors.empty());

    // The id is already gone, so the second attempt removes nothing and logs one error that names
    // it.
    InventoryManager::ConsumeSeed(pea);
    EXPECT_EQ(Seeds().size(), 21u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Seed data not found for " + pea));
}

TEST_F(InventoryManagerTest, TheStartingListsAndTheCatalogueComeFromContent) {
    InventoryManager& inventory = InventoryManager::Instance();
    EXPECT_FALSE(inventory.DefaultInventoryData.empty());
    for (const auto& row : inventory.DefaultInventoryData)
        EXPECT_FALSE(InventoryManager::GetFurnitureCategory(row).empty()) << row.ID << " is in the catalogue";

    // Run twice to show that the calls add up: every row ends at 2 instead of being reset or
    // doubled into a second row. The pieces arrive without badges, so no message is sent.
    InventoryManager::SimulateGetAllFurniture();
    InventoryManager::SimulateGetAllFurniture();
    ASSERT_FALSE(Rows().empty());
    for (const auto& row : Rows()) {
        EXPECT_EQ(row.Cnt, 2) << row.ID;
        EXPECT_FALSE(row.IsNew);
    }
    EXPECT_EQ(NewFurnitureSends(), 0);
    // Brings the instance's own list in line with the record, so the two must be equal right after
    // the call.
    inventory.sync();
    EXPECT_EQ(inventory.CachedInventoryDataSef, Rows());
    // Drops the instance, so that the list it has just filled does not stay for later tests.
    InventoryManager::DestroySingleton();
}

TEST_F(InventoryManagerTest, BeforeTheRecordIsLoadedTheInventoryIsEmptyAndRefusesEveryChange) {
    // With the record empty, each addition has to stop before touching it and log an error
    // instead. The read calls answer as for an empty inventory, so a caller can ask before loading
    // is done.
    JX::Data::GeneralDataManager::Data.reset();
    InventoryManager::Add(Chair, 1, ItemCategory::Furniture, true);
    InventoryManager::AddSeed("Carrot", false);
    EXPECT_TRUE(InventoryManager::CachedInventoryData().empty());
    EXPECT_TRUE(InventoryManager::CachedSeedData().empty());
    EXPECT_FALSE(InventoryManager::IsSeedBagFull());
    EXPECT_EQ(NewFurnitureSends(), 0);
    EXPECT_FALSE(errors.empty());
}

} // namespace
} // namespace MyGame::Inventory::test
