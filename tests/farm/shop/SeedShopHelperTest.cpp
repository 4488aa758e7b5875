/*
 * Checks how the seed shop's offers are drawn, kept, topped up and replaced. The state is all in
 * the player record: the selling list, the stamp of the last restock and the collection of
 * harvested plants. GetSellingSeedList both reads and changes it, restocking when the interval has
 * run out or when passed true, and otherwise at most filling a short list. The tests therefore set
 * up the record, move the clock, call it and look at the record again.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "farm/shop/SeedShopHelper.h"
#include "farm/shop/ShopFixture.h"
#include "framework/helpers/DateTimeExtension.h"

namespace MyGame::Shop::test {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Farm::Data::CollectionData;
using Farm::Data::SellingSeedData;

class SeedShopHelperTest : public ShopFixture {
protected:
    // Appends without looking for an existing entry, so calling it twice with one plant makes the
    // duplicate that the top-up test needs.
    void Collect(const std::string& plant, bool isNew) {
        Record().CollectionSaveData.CachedCollectionData.push_back(
            CollectionData{.CollectionID = plant, .IsNew = isNew, .Category = "PlantCategory", .CollectedTimes = 1});
    }
    // Drops order and duplicates. A set of three names therefore also proves that three offers are
    // distinct, and a random order does not matter to the comparison.
    static std::set<std::string> Names(const std::vector<SellingSeedData>& list) {
        std::set<std::string> names;
        for (const SellingSeedData& seed : list)
            names.insert(seed.Name);
        return names;
    }
};

TEST_F(SeedShopHelperTest, ANewPlayerGetsTheThreeStarterPlantsThreeBagsEachAtTheFirstLook) {
    ASSERT_TRUE(SeedShopHelper::HasPassedRefreshTime()) << "a new record's stamp is the smallest date";
    const std::vector<SellingSeedData>& list = SeedShopHelper::GetSellingSeedList(false);
    EXPECT_EQ(Names(list), (std::set<std::string>{"BeanSprout", "Lettuce", "Mushroom"}));
    for (const SellingSeedData& seed : list)
        EXPECT_EQ(seed.AvailableCount, 3) << seed.Name;
    EXPECT_EQ(&list, &Shop().SellingSeedList) << "the record's own list";
    EXPECT_EQ(Shop().LastSeedShopRefreshDateTime, QVCommon::DateTimeExtension::ToFormatString(Now));
    EXPECT_EQ(SeedShopHelper::GetNextTargetRefreshDateTime(), Now + TimeSpan::FromHours(4));
}

TEST_F(SeedShopHelperTest, TheListStaysForFourHoursAndAForcedRefreshRestartsTheInterval) {
    SeedShopHelper::GetSellingSeedList(false);
    Shop().SellingSeedList[0].AvailableCount = 1;
    // A copy, because the getter returns the record's own list. A reference would be compared with
    // itself below and could never differ.
    const std::vector<SellingSeedData> first = Shop().SellingSeedList;

    SetUtcNow(Now + TimeSpan::FromHours(4) - TimeSpan::FromMinutes(1));
    EXPECT_EQ(SeedShopHelper::GetSellingSeedList(false), first) << "counts kept";

    // At exactly four hours it is not due yet; a second later it is.
    SetUtcNow(Now + TimeSpan::FromHours(4));
    EXPECT_FALSE(SeedShopHelper::HasPassedRefreshTime());
    // Due means strictly later than the stamp plus four hours, so the moment that
    // GetNextTargetRefreshDateTime names is itself still too early.
    SetUtcNow(Now + TimeSpan::FromHours(4) + TimeSpan::FromSeconds(1));
    EXPECT_TRUE(SeedShopHelper::HasPassedRefreshTime());
    const std::vector<SellingSeedData>& restocked = SeedShopHelper::GetSellingSeedList(false);
    for (const SellingSeedData& seed : restocked)
        EXPECT_EQ(seed.AvailableCount, 3);

    const DateTime forcedAt = Now + TimeSpan::FromHours(5);
    SetUtcNow(forcedAt);
    SeedShopHelper::GetSellingSeedList(true);
    // The restock before this one was stamped at Now + 4 h 1 s and would next be due at Now + 8 h
    // 1 s. The forced one moves that to Now + 9 h.
    EXPECT_EQ(SeedShopHelper::GetNextTargetRefreshDateTime(), forcedAt + TimeSpan::FromHours(4));
    EXPECT_FALSE(SeedShopHelper::HasPassedRefreshTime());
}

TEST_F(SeedShopHelperTest, AShortListIsToppedUpWithNewlyCollectedPlantsOnly) {
    SeedShopHelper::GetSellingSeedList(false);
    // The clock has not moved, so no restock is due and whatever the next calls add can only come
    // from the top-up.
    Shop().SellingSeedList.resize(2);
    const std::vector<SellingSeedData> two = Shop().SellingSeedList;

    // Neither an old record nor a plant already on the list tops it up.
    Collect("Carrot", false);
    // Flagged as new, yet already on offer, so it must not appear a second time.
    Collect(two[0].Name, true);
    EXPECT_EQ(SeedShopHelper::GetSellingSeedList(false), two);

    // A new one twice over (the ids are not guarded to be unique) is added once, with three bags.
    Collect("Radish", true);
    Collect("Radish", true);
    const std::vector<SellingSeedData>& topped = SeedShopHelper::GetSellingSeedList(false);
    ASSERT_EQ(topped.size(), 3u);
    // The two kept offers stay in front and the addition goes to the end.
    EXPECT_EQ(topped[2], (SellingSeedData{"Radish", 3}));
}

TEST_F(SeedShopHelperTest, ARestockDrawsFromTheHarvestedPlantsAndClearsTheOldOffersNewFlags) {
    for (const char* plant : {"Carrot", "Radish", "Onion", "Tomato"})
        Collect(plant, true);
    SeedShopHelper::GetSellingSeedList(false);
    // Copied before the forced restocks below overwrite the list. These are the old offers whose
    // flags the next restock clears.
    const std::vector<SellingSeedData> before = Shop().SellingSeedList;

    std::set<std::string> seen;
    // The pool is seven plants, the four harvested and the three starters, with three drawn each
    // time. With even draws a given plant would miss all 40 rounds with a chance of (4/7)^40,
    // about 2 in ten billion.
    for (int i = 0; i < 40; ++i) {
        const std::vector<SellingSeedData>& list = SeedShopHelper::GetSellingSeedList(true);
        ASSERT_EQ(Names(list).size(), 3u) << "three distinct offers";
        for (const SellingSeedData& seed : list)
            seen.insert(seed.Name);
    }
    EXPECT_EQ(seen,
              (std::set<std::string>{"Carrot", "Radish", "Onion", "Tomato", "BeanSprout", "Lettuce", "Mushroom"}));
    // A starter plant in the first list has no collection record here, so only harvested plants
    // from that list are checked.
    for (const CollectionData& record : Record().CollectionSaveData.CachedCollectionData)
        if (Names(before).contains(record.CollectionID)) {
            EXPECT_FALSE(record.IsNew) << record.CollectionID;
        }
}

TEST_F(SeedShopHelperTest, APlantTheTableLacksIsLoggedAndSkippedAndItsRecordKept) {
    // The flag makes it a candidate for the draw. It has to be passed over there without costing
    // one of the three places.
    Collect("Moonflower", true);
    const std::vector<SellingSeedData>& list = SeedShopHelper::GetSellingSeedList(false);
    EXPECT_EQ(Names(list), (std::set<std::string>{"BeanSprout", "Lettuce", "Mushroom"}));
    EXPECT_EQ(Record().CollectionSaveData.CachedCollectionData.at(0).CollectionID, "Moonflower");
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& e) {
        return e.find("PlantLut does not contain Moonflower") != std::string::npos;
    }));
}

TEST_F(SeedShopHelperTest, AnUnreadableStampIsDueAndTheRestockWritesAFreshOne) {
    Shop().LastSeedShopRefreshDateTime = "not a date";
    EXPECT_TRUE(SeedShopHelper::HasPassedRefreshTime());
    SeedShopHelper::GetSellingSeedList(false);
    EXPECT_EQ(Shop().SellingSeedList.size(), 3u);
    // The broken text has been replaced by a stamp of the current moment, which reads back as a
    // date.
    EXPECT_EQ(SeedShopHelper::GetNextTargetRefreshDateTime(), Now + TimeSpan::FromHours(4));
}

TEST_F(SeedShopHelperTest, SoldOutIsACountOfZeroOrLessOfAnOfferOnTheList) {
    Shop().SellingSeedList = {{"Carrot", 0}, {"Radish", -1}, {"Onion", 1}};
    EXPECT_TRUE(SeedShopHelper::HasSeedBeenSoldOut("Carrot"));
    EXPECT_TRUE(SeedShopHelper::HasSeedBeenSoldOut("Radish"));
    EXPECT_FALSE(SeedShopHelper::HasSeedBeenSoldOut("Onion"));
    // False does not mean that a seed can be bought: a plant without an offer gives false too.
    EXPECT_FALSE(SeedShopHelper::HasSeedBeenSoldOut("Tomato")) << "not on the list";
}

} // namespace
} // namespace MyGame::Shop::test
