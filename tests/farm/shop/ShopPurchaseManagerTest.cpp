/*
 * Checks that a purchase changes the coins, the offer and the bag together, or nothing at all when
 * it is refused. ShopPurchaseManager works on the player record. Where a test opens the user
 * database first, the same values are read back from the saved row, which shows that the save has
 * happened by the time the call returns. Prices for furniture come from a small catalogue of the
 * tests' own.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"

#include "farm/inventory/InventoryManager.h"
#include "farm/shop/FurnitureShopHelper.h"
#include "farm/shop/SeedShopHelper.h"
#include "farm/shop/ShopFixture.h"
#include "farm/shop/ShopPurchaseManager.h"
#include "farm/shop/UIFurnitureShopButton.h"

namespace MyGame::Shop::test {
namespace {

using Farm::Data::SellingFurniture;
using Farm::Data::SellingSeedData;

class ShopPurchaseManagerTest : public ShopFixture {
protected:
    // Each bag is an entry of its own, so they are counted one by one, leaving out seeds that are
    // not bags. The record is a parameter so that the one in memory and the saved one can both be
    // counted.
    int SeedBags(const JX::Data::GeneralSaveData& record, const std::string& plant) {
        int bags = 0;
        for (const auto& seed : record.UserInventoryPackData.SeedData)
            if (seed.SeedName == plant && seed.IsSeedBag) ++bags;
        return bags;
    }
};

TEST_F(ShopPurchaseManagerTest, ABagBoughtWithTheLastCoinsIsChargedCountedAndAlreadyOnDisk) {
    LaunchUserDatabase();
    Shop().SellingSeedList = {{"Carrot", 3}};
    // Exactly the price of one bag, so affording it has to allow equality, and the coins end at 0.
    Record().Coins = 40;
    ASSERT_TRUE(ShopPurchaseManager::CanAffordSeed("Carrot"));
    ASSERT_TRUE(ShopPurchaseManager::PurchaseSeed("Carrot"));

    // What a kill right now would leave: the saved record.
    const std::optional<JX::Data::GeneralSaveData> saved = Saved();
    ASSERT_TRUE(saved);
    // The same checks run on the live record and on the saved copy. The cast gives both pointers
    // one type, which the braced list needs.
    for (const JX::Data::GeneralSaveData* record :
         {static_cast<const JX::Data::GeneralSaveData*>(&Record()), &*saved}) {
        EXPECT_EQ(record->Coins, 0);
        EXPECT_EQ(record->UserShopData.SellingSeedList, (std::vector<SellingSeedData>{{"Carrot", 2}}));
        EXPECT_EQ(SeedBags(*record, "Carrot"), 1);
        EXPECT_EQ(record->SavePoint, "ShopPurchase");
    }
    EXPECT_FALSE(ShopPurchaseManager::CanAffordSeed("Carrot"));
}

TEST_F(ShopPurchaseManagerTest, ASeedWithNoOfferLeftChargesNothingAndAddsNothing) {
    // Plenty of coins, so a refusal can only come from the offer or the plant table.
    Record().Coins = 500;
    // Sold out, gone with a restock, and a plant the table lacks.
    Shop().SellingSeedList = {{"Carrot", 0}, {"Moonflower", 3}};
    for (const char* plant : {"Carrot", "Radish", "Moonflower"}) {
        EXPECT_FALSE(ShopPurchaseManager::PurchaseSeed(plant)) << plant;
        EXPECT_EQ(Record().Coins, 500) << plant;
        EXPECT_TRUE(Record().UserInventoryPackData.SeedData.empty()) << plant;
    }
    EXPECT_EQ(Shop().SellingSeedList[0].AvailableCount, 0);
}

TEST_F(ShopPurchaseManagerTest, AFurnitureOfferIsMarkedAddedWithItsBadgeChargedAtItsSellingPriceAndSaved) {
    // Mounts the test catalogue and drops the loaded database, so the next lookup reads the prices
    // from the fixture.
    UseCatalogue("catalogue");
    LaunchUserDatabase();
    Shop().SellingFurnitureList = {SellingFurniture{"Furniture/Ware01"}, SellingFurniture{"Furniture/Ware02"}};
    Record().Coins = 100;
    ASSERT_TRUE(ShopPurchaseManager::CanAffordFurniture("Furniture/Ware02"));
    ASSERT_TRUE(ShopPurchaseManager::PurchaseFurniture("Furniture/Ware02", false));

    const std::optional<JX::Data::GeneralSaveData> saved = Saved();
    ASSERT_TRUE(saved);
    for (const JX::Data::GeneralSaveData* record :
         {static_cast<const JX::Data::GeneralSaveData*>(&Record()), &*saved}) {
        EXPECT_EQ(record->Coins, 15) << "100 less 85";
        const auto& offers = record->UserShopData.SellingFurnitureList;
        // Sold out, with its sparkle still to be played: the purchase sets both flags, and the
        // shop button's redraw later clears the second.
        EXPECT_EQ(offers[1], (SellingFurniture{"Furniture/Ware02", true, true}));
        EXPECT_FALSE(offers[0].HasBeenSoldOut);
        ASSERT_EQ(record->UserInventoryPackData.InventoryData.size(), 1u);
        EXPECT_EQ(record->UserInventoryPackData.InventoryData[0].ID, "Furniture/Ware02");
        EXPECT_TRUE(record->UserInventoryPackData.InventoryData[0].IsNew);
    }
}

TEST_F(ShopPurchaseManagerTest, TheRedrawThatSparklesABoughtPieceAlsoSavesTheSparkleSpent) {
    UseCatalogue("catalogue");
    LaunchUserDatabase();
    Shop().SellingFurnitureList = {SellingFurniture{"Furniture/Ware02"}};
    Record().Coins = 100;
    ASSERT_TRUE(ShopPurchaseManager::PurchaseFurniture("Furniture/Ware02", false));
    engine::Entity& entity = engine::Entity::Create("Piece");
    engine::Ref<UIFurnitureShopButton> button = entity.AddComponent<UIFurnitureShopButton>();
    // The purchase left the sparkle pending. Drawing the button uses it up and has to write that
    // to disk as well, or a restart would load the flag still set.
    button->UpdateButtonVisual(Shop().SellingFurnitureList[0]);
    const std::optional<JX::Data::GeneralSaveData> saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->UserShopData.SellingFurnitureList[0], (SellingFurniture{"Furniture/Ware02", true, false}));
}

TEST_F(ShopPurchaseManagerTest, TheOnSalePieceTakenByAnAdIsFreeAndSoldOut) {
    UseCatalogue("catalogue");
    Shop().OnSaleSellingFurniture = SellingFurniture{"Furniture/Ware05"};
    Record().Coins = 7;
    ASSERT_TRUE(ShopPurchaseManager::PurchaseFurniture("Furniture/Ware05", true));
    EXPECT_EQ(Record().Coins, 7);
    EXPECT_TRUE(Shop().OnSaleSellingFurniture->HasBeenSoldOut);
    // The ad replaces only the payment. The piece is still added to the inventory, and the coins
    // stay at 7.
    EXPECT_EQ(Inventory::InventoryManager::GetInventoryData("Furniture/Ware05")->Cnt, 1);

    // A piece on no offer is still bought; one the catalogue lacks is not.
    EXPECT_TRUE(ShopPurchaseManager::PurchaseFurniture("Furniture/Penny", false));
    EXPECT_EQ(Record().Coins, 7) << "1 coin sells for 0";
    // Without a catalogue entry the purchase is refused, and no inventory entry is made for the
    // unknown id.
    EXPECT_FALSE(ShopPurchaseManager::PurchaseFurniture("Furniture/Nowhere", false));
    EXPECT_EQ(Inventory::InventoryManager::GetInventoryData("Furniture/Nowhere"), nullptr);
}

} // namespace
} // namespace MyGame::Shop::test
