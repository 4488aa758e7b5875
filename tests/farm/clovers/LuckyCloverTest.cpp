/*
 * Checks the clover rewards in two layers. The table tests build small LuckyCloverLut objects of
 * their own and go through every roll to see how weights share them out. The manager tests then
 * place a clover field from a template, write saved clovers and the time of the last spawn, and
 * ask how many new ones are due. That number is limited by the elapsed time and by the room left
 * on the field, and Load turns it into records with views.
 */
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/time/TimeSpan.h"
#include "farm/PlantsFixture.h"
#include "farm/clovers/LuckCloverManager.h"
#include "farm/clovers/LuckyCloverLut.h"
#include "farm/clovers/LuckyCloverView.h"
#include "farm/records/LucyCloverSaveData.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"

namespace MyGame::Farm::test {
namespace {

using Config = LuckyCloverLut::RewardConfig;

// Entries are named Entry0, Entry1 and so on and differ only in their weight. The table stands
// alone and does not touch the singleton.
std::unique_ptr<LuckyCloverLut> TableOf(std::vector<int> weights) {
    auto table = std::make_unique<LuckyCloverLut>();
    for (size_t i = 0; i < weights.size(); ++i) {
        Config config;
        config.RewardProb = weights[i];
        config.RewardInfo.RewardId = {"Coin"};
        table->MutableRewards()["Entry" + std::to_string(i)] = config;
    }
    return table;
}

// The entry each roll from 0 up to the weight sum picks, by index.
std::vector<int> Picks(const LuckyCloverLut& table, int rolls) {
    // Entries can be equal in content, as with weights 5 and 5, so the pick is recognised by its
    // address in the table. A pick that is not in the table gives an index one past the last
    // entry.
    std::vector<int> picks;
    for (int roll = 0; roll < rolls; ++roll) {
        const Config* picked = table.PickByRoll(roll);
        int index = 0;
        for (const auto& [name, config] : table.Rewards()) {
            if (&config == picked) break;
            ++index;
        }
        picks.push_back(index);
    }
    return picks;
}

TEST(LuckyCloverLutTest, EachEntryWinsAsManyRollsAsItsWeight) {
    // The length of picks is also the number of rolls tried, so it has to equal the sum of the
    // weights.
    struct Case {
        std::vector<int> weights;
        std::vector<int> picks;
    };
    // With weights 3, 0 and 1, rolls 0 to 2 go to entry 0, and roll 3 passes over the weightless
    // entry 1 and goes to entry 2.
    const std::vector<Case> cases = {
        {{1, 1}, {0, 1}},
        {{5, 5}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
        // An entry without weight never wins, also when it comes first.
        {{0, 2}, {1, 1}},
        {{3, 0, 1}, {0, 0, 0, 2}},
    };
    // The temporary table lives until the end of the statement. That is long enough, because Picks
    // returns indexes and not pointers into it.
    for (const Case& c : cases)
        EXPECT_EQ(Picks(*TableOf(c.weights), static_cast<int>(c.picks.size())), c.picks);
    // No weight at all: the first entry.
    EXPECT_EQ(Picks(*TableOf({0, 0}), 1), std::vector<int>{0});
    // An empty table has no first entry to fall back on and gives null.
    EXPECT_EQ(TableOf({})->GetRandomRewardConfigInternal(), nullptr);
}

TEST(LuckyCloverLutTest, ARandomCountCoversItsRangeWithBothEnds) {
    Config config;
    config.RewardInfo.IsRandomCount = true;
    config.RewardInfo.CountRange = {2, 4};
    // The seed keeps the run repeatable, and 200 draws are plenty to meet each of three values.
    engine::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(config.GetCount());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // The range is still 2 to 4, so a result of 5 can only come from the fixed count.
    config.RewardInfo.IsRandomCount = false;
    config.RewardInfo.Count = 5;
    EXPECT_EQ(config.GetCount(), 5);
}

/// A clover field with three places and three distinct spawn points, on the game's clover table (one clover every
/// ten minutes), after the first harvest's guide step.
class LuckCloverManagerTest : public PlantsFixture {
protected:
    // The content is mounted afresh before the old clover table is dropped, so that the next use
    // of the table loads it from here. Without the guide step marked at the end, Load would make
    // no clovers.
    void SetUp() override {
        PlantsFixture::SetUp();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/content");
        engine::Content::Mount(::test::RenderedContent());
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/farm/land");
        LuckyCloverLut::DestroySingleton();
        auto source = engine::Resources::Load<engine::Template>("templates/CloverField");
        // A plain pointer to a component that belongs to its entity; the fixture does not free it.
        manager = engine::Instantiate(*source, nullptr).GetComponent<LuckCloverManager>().Get();
        JX::Shell::GuideManager::TryMarkGuideComplete(JX::Shell::GuideMessage::S41_AfterHarvests);
    }
    void TearDown() override {
        LuckyCloverLut::DestroySingleton();
        PlantsFixture::TearDown();
    }
    // Puts all the records on the same spot, the point at x = -2, so a test that cares about
    // places saves one at most.
    static void Saved(int count) {
        auto& saved = LuckCloverManager::CloverSaveData();
        for (int i = 0; i < count; ++i) {
            Data::LucyCloverSaveData clover;
            clover.Pos = {-2.0f, 0.0f, 0.0f};
            saved.push_back(clover);
        }
    }
    static void LastSpawnMinutesAgo(int minutes) {
        LuckCloverManager::SetLastGenerateCloverTime(Now() - engine::TimeSpan::FromSeconds(minutes * 60.0));
    }

    LuckCloverManager* manager = nullptr;
};

TEST_F(LuckCloverManagerTest, MissedCloversComeAtOnceUpToTheFreePlacesAndRestartTheClock) {
    // Thirty-five minutes at one clover per ten make three, but one of the three places is taken,
    // so two are due.
    Saved(1);
    LastSpawnMinutesAgo(35);
    EXPECT_EQ(manager->GetNewSpawnCount(), 2);
    manager->Load();
    auto& saved = LuckCloverManager::CloverSaveData();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(LuckCloverManager::LastGenerateCloverTime(), engine::DateTime::FromUnixSeconds(1'904'205'600));
    // Every clover has its view, and no two share a spot.
    std::set<float> places;
    for (const auto& clover : saved) {
        ASSERT_TRUE(clover.CloverView);
        EXPECT_TRUE(dynamic_cast<LuckyCloverView*>(clover.CloverView.Get())->InUse);
        // The three points differ in x, at -2, 0 and 2, so x alone tells the spots apart.
        places.insert(clover.Pos.x);
    }
    EXPECT_EQ(places.size(), 3u);
    // Full: nothing more, however long ago.
    LastSpawnMinutesAgo(600);
    EXPECT_EQ(manager->GetNewSpawnCount(), 0);
}

TEST_F(LuckCloverManagerTest, NoCloverBeforeTheFirstHarvestOrBeforeTheClockStarts) {
    // Never generated: the unset time reads as the largest date.
    EXPECT_EQ(manager->GetNewSpawnCount(), 0);
    // Fresh general data no longer holds the guide step that SetUp marked. The clover and the time
    // are written after this. An hour would bring six clovers, yet the saved one gets no view and
    // none is added.
    JX::Data::GeneralDataManager::Data.emplace();
    Saved(1);
    LastSpawnMinutesAgo(60);
    manager->Load();
    EXPECT_FALSE(LuckCloverManager::CloverSaveData()[0].CloverView);
    EXPECT_EQ(LuckCloverManager::CloverSaveData().size(), 1u);
}

TEST_F(LuckCloverManagerTest, SpawnsStopAtTheFreeSpawnPoints) {
    // Two places are taken at two of the three points, and the first record sits on no point at all.
    auto& saved = LuckCloverManager::CloverSaveData();
    Data::LucyCloverSaveData clover;
    clover.Pos = {0.0f, 0.0f, 0.0f};
    saved.push_back(clover);
    clover.Pos = {2.0f, 0.0f, 0.0f};
    saved.push_back(clover);
    // Sixty clovers would be due after 600 minutes, but only the point at x = -2 is free.
    LastSpawnMinutesAgo(600);
    EXPECT_EQ(manager->GetNewSpawnCount(), 1);
    Data::LucyCloverSaveData made;
    // Fills the record and leaves saving it to the caller. The second call fails only because the
    // new clover has been added to the list by then and takes the last point.
    ASSERT_TRUE(manager->CreateNewCloverData(made));
    EXPECT_FLOAT_EQ(made.Pos.x, -2.0f);
    saved.push_back(made);
    EXPECT_FALSE(manager->CreateNewCloverData(made));
}

} // namespace
} // namespace MyGame::Farm::test
