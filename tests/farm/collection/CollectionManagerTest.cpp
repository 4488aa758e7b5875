/*
 * Tests the harvest book's records without any of its screens. Harvests go in through
 * AddPlantCollection, which adds to a plant's entry or starts one and then announces the change
 * through UIMessageCenter, where a static counter listens. The flags of an entry are then set by
 * hand, as the player's taps would do, to see which badges and steps remain open.
 */
#include "farm/collection/CollectionManager.h"
#include "farm/PlantsFixture.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Farm::test {
namespace {

using Data::CollectionData;
using JX::Shell::UIMessageCenter;

class CollectionManagerTest : public PlantsFixture {
protected:
    void SetUp() override {
        PlantsFixture::SetUp();
        // The counter is a static and keeps its value from one test to the next, so it starts
        // again at zero here.
        Updates() = 0;
        UIMessageCenter::Instance().AddReceiver(UIMessageCenter::UICollectionBookUpdated, &OnUpdated);
    }
    void TearDown() override {
        // The message center outlives the fixture, so the receiver is taken out again; left in, it
        // would be registered once more by the next test and count twice.
        UIMessageCenter::Instance().RemoveReceiver(UIMessageCenter::UICollectionBookUpdated, &OnUpdated);
        PlantsFixture::TearDown();
    }
    static int& Updates() {
        static int updates = 0;
        return updates;
    }
    static void OnUpdated() { ++Updates(); }

    CollectionManager& Book() { return CollectionManager::Instance(); }
};

TEST_F(CollectionManagerTest, HarvestsOfOnePlantAddUpInOneEntry) {
    // Four harvests of 3 stars make 12, and only the first one is golden. With the single Steady
    // harvest that is five messages for two entries.
    for (int i = 0; i < 4; ++i)
        Book().AddPlantCollection("Quick", i == 0, 3);
    Book().AddPlantCollection("Steady", false, 1);
    ASSERT_EQ(Book().CachedCollectionData().size(), 2u);
    const CollectionData& quick = *Book().GetCollection("Quick");
    EXPECT_EQ(quick.CollectedTimes, 4);
    EXPECT_EQ(quick.Stars, 12);
    EXPECT_EQ(quick.GoldenStampTimes, 1);
    EXPECT_EQ(quick.Category, "PlantCategory");
    EXPECT_EQ(Book().GetCollectionCount(CollectionType::PlantCategory), 2);
    EXPECT_EQ(Updates(), 5);
    // Twelve stars open the tags, not yet the description.
    EXPECT_TRUE(CollectionManager::HasContentToUnlock(quick));
    // Quick has 12 stars and needs 20 for its next step, and Steady has just 1, so nothing is left
    // to open in the whole book.
    Book().GetCollection("Quick")->HasTagsUnlocked = true;
    EXPECT_FALSE(Book().HasNewContentToUnlock());
}

TEST_F(CollectionManagerTest, AFirstHarvestIsNewAndAnEntrysFlagsStayAsThePlayerLeftThem) {
    Book().AddPlantCollection("Quick", false, 1);
    EXPECT_TRUE(Book().HasNew());
    EXPECT_TRUE(Book().HasNewBadge("Quick"));
    EXPECT_TRUE(Book().GetCollection("Quick")->IsNew);
    // The reference stays good across the next harvest because that one adds to the existing entry
    // and creates no new one.
    CollectionData& entry = *Book().GetCollection("Quick");
    entry.IsNewInCollectionBook = false;
    entry.IsNew = false;
    EXPECT_FALSE(Book().HasNewBadge("Quick"));
    // One star plus nine reaches exactly 10, the first step.
    Book().AddPlantCollection("Quick", false, 9);
    EXPECT_FALSE(entry.IsNew);
    EXPECT_FALSE(Book().HasNew());
    // Ten stars now: the badge is back for the open step.
    EXPECT_TRUE(Book().HasNewBadge("Quick"));
    EXPECT_TRUE(Book().HasPlantCollectedBefore("Quick"));
    // Plant ids are compared with their case.
    EXPECT_FALSE(Book().HasPlantCollectedBefore("quick"));
}

TEST_F(CollectionManagerTest, ContentToUnlockFollowsTheStarSteps) {
    struct Case {
        int stars;
        bool tags, description, gift;
        bool open;
    };
    // The steps open at 10, 20 and 30 stars, each with its own flag, and one reached but unopened
    // step is enough. At 25 stars with only the description open, the tags still count; at 25 with
    // both open, the gift is not yet in reach.
    const Case cases[] = {
        {9, false, false, false, false}, {10, false, false, false, true}, {12, true, false, false, false},
        {25, false, true, false, true},  {25, true, true, false, false},  {35, true, false, true, true},
        {35, true, true, false, true},   {35, true, true, true, false},   {60, true, true, true, false},
    };
    for (const Case& c : cases) {
        CollectionData data;
        data.Stars = c.stars;
        data.HasTagsUnlocked = c.tags;
        data.HasDescriptionUnlocked = c.description;
        data.HasGiftClaimed = c.gift;
        EXPECT_EQ(CollectionManager::HasContentToUnlock(data), c.open) << c.stars << c.tags << c.description << c.gift;
    }
    // Three stars would open no step, so the result below rests on the three flags alone and not
    // on the stars.
    Book().AddPlantCollection("Quick", true, 3);
    CollectionData& entry = *Book().GetCollection("Quick");
    entry.HasTagsUnlocked = entry.HasDescriptionUnlocked = true;
    EXPECT_FALSE(Book().HasPlantFullUnlocked("Quick"));
    entry.HasGiftClaimed = true;
    EXPECT_TRUE(Book().HasPlantFullUnlocked("Quick"));
}

TEST_F(CollectionManagerTest, ABlankIdIsLoggedAndChangesNothing) {
    // Two spaces are not an empty string but are refused like one, before an entry is made or a
    // message sent.
    Book().AddPlantCollection("  ", true, 3);
    EXPECT_TRUE(Book().CachedCollectionData().empty());
    EXPECT_EQ(Updates(), 0);
    EXPECT_TRUE(Logged("Empty collectionId added to the data!"));
    EXPECT_EQ(Book().GetCollection("Quick"), nullptr);
    EXPECT_FALSE(Book().HasNewBadge("Quick"));
}

} // namespace
} // namespace MyGame::Farm::test
