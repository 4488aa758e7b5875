/*
 * Checks how the furniture shop draws its offers and when it draws them again.
 * GenerateSellingFurnitureList makes a fresh list with an on-sale piece, and the tests look at its
 * size, its order and what the player's inventory keeps out of it.
 * GetSellingFurnitureListAndOnSale works on the stored shop record and renews the list and the
 * on-sale piece each on its own schedule. The time tests therefore set the clock first, then ask
 * whether a renewal is due, and only then fetch, since fetching renews what is due.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "farm/inventory/InventoryManager.h"
#include "farm/shop/FurnitureShopHelper.h"
#include "farm/shop/ShopFixture.h"
#include "framework/helpers/DateTimeExtension.h"

namespace MyGame::Shop::test {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Farm::Data::SellingFurniture;
using JX::Items::ItemCategory;

// Wall and floor coverings are told from other furniture by the prefix of their id alone.
bool IsWall(const std::string& id) {
    return id.starts_with("Furniture/Wall");
}
bool IsFloor(const std::string& id) {
    return id.starts_with("Furniture/Floor");
}

class FurnitureShopHelperTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        UseCatalogue("catalogue");
    }
    // Ownership is plain inventory content, and it adds up over a test: later draws see all the
    // pieces given so far.
    void Own(const std::string& id) { Inventory::InventoryManager::Add(id, 1, ItemCategory::Furniture, false); }
    static std::vector<std::string> Names(const std::vector<SellingFurniture>& list) {
        std::vector<std::string> names;
        for (const SellingFurniture& offer : list)
            names.push_back(offer.Name);
        return names;
    }
};

TEST_F(FurnitureShopHelperTest, TenDistinctOffersEndWithAnUnownedFloorAndWallAndNeverRepeatTheOnSalePiece) {
    // The draw is random, so it is repeated to keep one lucky list from hiding a broken rule.
    for (int i = 0; i < 30; ++i) {
        auto [list, onSale] = FurnitureShopHelper::GenerateSellingFurnitureList();
        const std::vector<std::string> names = Names(list);
        ASSERT_EQ(names.size(), 10u);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 10u) << "no name twice";
        // The order matters too: the floor takes the last place but one and the wall the last.
        EXPECT_TRUE(IsWall(names[9])) << names[9];
        EXPECT_TRUE(IsFloor(names[8])) << names[8];
        ASSERT_TRUE(onSale);
        EXPECT_FALSE(IsWall(onSale->Name) || IsFloor(onSale->Name)) << "patterns are not sold on sale";
        EXPECT_EQ(std::ranges::count(names, onSale->Name), 0) << "the on-sale piece is not among the random ones";
        EXPECT_EQ(std::ranges::count(names, "Furniture/Hidden"), 0) << "not in the shop";
        for (const SellingFurniture& offer : list)
            EXPECT_FALSE(offer.HasBeenSoldOut || offer.ShouldPlayGetItemFx);
    }
}

TEST_F(FurnitureShopHelperTest, TheCoveringsOfferedFollowWhatThePlayerLacks) {
    // Owning every floor gives both walls; with one wall left, that one; owning all, no covering at all.
    Own("Furniture/FloorA");
    Own("Furniture/FloorB");
    auto [two, unusedA] = FurnitureShopHelper::GenerateSellingFurnitureList();
    std::vector<std::string> names = Names(two);
    // The two walls may come in either order, so the last two names are compared as a set.
    EXPECT_EQ(std::set<std::string>(names.end() - 2, names.end()),
              (std::set<std::string>{"Furniture/WallA", "Furniture/WallB"}));

    Own("Furniture/WallA");
    auto [one, unusedB] = FurnitureShopHelper::GenerateSellingFurnitureList();
    names = Names(one);
    EXPECT_EQ(names.back(), "Furniture/WallB");
    // A single missing covering takes one place, and the other nine go to ordinary furniture.
    EXPECT_EQ(std::ranges::count_if(names, IsWall), 1);

    Own("Furniture/WallB");
    auto [none, unusedC] = FurnitureShopHelper::GenerateSellingFurnitureList();
    names = Names(none);
    // With no covering left to offer, the list is still ten long, filled up with other furniture.
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& n) { return IsWall(n) || IsFloor(n); }), 0);
}

TEST_F(FurnitureShopHelperTest, TheListRestocksAfterTwoHoursAndTheOnSalePieceAfterTheNextFourOClock) {
    // At UTC+8, 21:00 UTC on 3 March is 05:00 on 4 March local, an hour past the 04:00 change of
    // the on-sale piece. The next change is therefore at 20:00 UTC on 4 March.
    engine::Clock::SetZone(engine::TimeZone::Fixed(TimeSpan::FromHours(8)));
    // 05:00 local.
    const DateTime morning(2026, 3, 3, 21, 0, 0);
    SetUtcNow(morning);
    auto [list, onSale] = FurnitureShopHelper::GetSellingFurnitureListAndOnSale(false);
    ASSERT_TRUE(onSale);
    // Written through the returned piece, this has to reach the stored record, because the later
    // fetch looks for it.
    onSale->HasBeenSoldOut = true;
    const std::string todays = onSale->Name;
    // Equal addresses show that the caller gets the record's own list and not a copy.
    EXPECT_EQ(list, &Shop().SellingFurnitureList);

    SetUtcNow(morning + TimeSpan::FromHours(2));
    // The limit is strict: the list is due only once more than two hours have passed.
    EXPECT_FALSE(FurnitureShopHelper::ShouldGenerateNewSellingFurnitureList()) << "two hours exactly";
    SetUtcNow(morning + TimeSpan::FromHours(17)); // 22:00 local
    ASSERT_TRUE(FurnitureShopHelper::ShouldGenerateNewSellingFurnitureList());
    // The list is due at 22:00 but the on-sale piece is not, as 04:00 has not come round again;
    // this fetch must renew one and keep the other.
    auto [sameDayList, sameDay] = FurnitureShopHelper::GetSellingFurnitureListAndOnSale(false);
    ASSERT_TRUE(sameDay);
    EXPECT_EQ(sameDay->Name, todays);
    EXPECT_TRUE(sameDay->HasBeenSoldOut) << "bought today stays sold out";

    // 04:30 local of the next day.
    SetUtcNow(DateTime(2026, 3, 4, 20, 30, 0));
    EXPECT_TRUE(FurnitureShopHelper::ShouldGenerateNewOnSellingFurniture());
    auto [nextList, next] = FurnitureShopHelper::GetSellingFurnitureListAndOnSale(false);
    ASSERT_TRUE(next);
    // The flag is checked and not the name: a new draw starts unsold whichever piece it gives.
    EXPECT_FALSE(next->HasBeenSoldOut) << "a new draw";
    // The fetch has moved the stamp past 04:00, so the piece is not drawn again on the same day.
    EXPECT_FALSE(FurnitureShopHelper::ShouldGenerateNewOnSellingFurniture());
}

TEST_F(FurnitureShopHelperTest, AnUnreadableStampIsDueForBothTheListAndTheOnSalePiece) {
    Shop().LastFurnitureShopRefreshUtcDateTime = "garbled";
    EXPECT_TRUE(FurnitureShopHelper::ShouldGenerateNewSellingFurnitureList());
    EXPECT_TRUE(FurnitureShopHelper::ShouldGenerateNewOnSellingFurniture());
    FurnitureShopHelper::GetSellingFurnitureListAndOnSale(false);
    // Fetching replaces the unreadable stamp with the current time, so the normal schedule resumes
    // and the next restock is two hours from now.
    EXPECT_EQ(Shop().LastFurnitureShopRefreshUtcDateTime, QVCommon::DateTimeExtension::ToFormatString(Now));
    EXPECT_EQ(FurnitureShopHelper::GetNextTargetRefreshDateTime(), Now + TimeSpan::FromHours(2));
}

TEST_F(FurnitureShopHelperTest, AShortCatalogueGivesWhatItHasInsteadOfDrawingForEver) {
    UseCatalogue("small");
    // Fewer pieces than places: the draw has to stop when the catalogue runs out, because waiting
    // for ten distinct names would never end.
    auto [list, onSale] = FurnitureShopHelper::GenerateSellingFurnitureList();
    ASSERT_TRUE(onSale);
    std::vector<std::string> names = Names(list);
    EXPECT_EQ(names.size(), 2u) << "three pieces, one of them on sale";
    EXPECT_EQ(std::ranges::count(names, onSale->Name), 0);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 2u);
}

} // namespace
} // namespace MyGame::Shop::test
