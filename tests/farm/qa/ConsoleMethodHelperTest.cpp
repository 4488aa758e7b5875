/*
 * Runs console commands as typed lines and checks what they change in the player's record, the log
 * and the badge message. The fixture registers the commands on a console of its own and hooks a
 * counter to the shared message centre for the length of one test. Commands that should work go
 * through Run, while those that should be refused are executed directly so that their message can
 * be read.
 */
#include <fmt/format.h>

#include "farm/PlantsFixture.h"
#include "farm/collection/CollectionManager.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/qa/ConsoleMethodHelper.h"
#include "shell/qa/ConsoleCommands.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::QA {
namespace {

using JX::Shell::ConsoleCommands;
using JX::Shell::UIMessageCenter;

/// The game's commands on a console of their own, over the fixture's plant table and a new player's record.
class ConsoleMethodHelperTest : public Farm::test::PlantsFixture {
protected:
    void SetUp() override {
        PlantsFixture::SetUp();
        ConsoleMethodHelper::Register(commands);
        // The counter is static and outlives a test, so it starts from zero here.
        Badges() = 0;
        UIMessageCenter::Instance().AddReceiver(UIMessageCenter::UpdateNotificationBadgeUI, &OnBadges);
    }
    void TearDown() override {
        // The message centre is shared between tests, so a receiver left behind would still be
        // called in later ones. It is removed by the same function pointer that was added.
        UIMessageCenter::Instance().RemoveReceiver(UIMessageCenter::UpdateNotificationBadgeUI, &OnBadges);
        PlantsFixture::TearDown();
    }
    void Run(std::string_view line) {
        JX::Shell::ConsoleResult result = commands.Execute(line);
        EXPECT_TRUE(result.Ran) << line << ": " << result.Message;
    }
    // OnBadges is handed over as a plain function pointer with no object, so its count cannot be a
    // member of the fixture.
    static int& Badges() {
        static int badges = 0;
        return badges;
    }
    static void OnBadges() { ++Badges(); }

    ConsoleCommands commands;
};

TEST_F(ConsoleMethodHelperTest, FillsTheCollectionAndTheSeedBagWithEveryPlantOfTheTable) {
    const std::vector<std::string> plants = Farm::PlantLut::Instance().PlantNames();
    // With fewer than two plants, a command that handled just one would pass as well.
    ASSERT_GE(plants.size(), 2u);
    const std::string counted = fmt::format("get all seeds count ={}", plants.size());

    Run("FinishAllPlantCollection");
    EXPECT_TRUE(Logged(counted));
    // The second run must add to the entries of the first: the book keeps one entry per plant, in
    // table order, with 60 stars and 2 stamps after both runs.
    Run("FinishAllPlantCollection");
    Farm::CollectionManager& book = Farm::CollectionManager::Instance();
    ASSERT_EQ(book.CachedCollectionData().size(), plants.size());
    for (size_t i = 0; i < plants.size(); ++i) {
        const Farm::Data::CollectionData& entry = book.CachedCollectionData()[i];
        EXPECT_EQ(entry.CollectionID, plants[i]);
        EXPECT_EQ(entry.Stars, 60) << plants[i];
        EXPECT_EQ(entry.GoldenStampTimes, 2) << plants[i];
    }

    // Both commands log the same text, so the log is started afresh; otherwise the line from the
    // collection command would satisfy the next check.
    _log.emplace();
    Run("BuyAllSeeds");
    EXPECT_TRUE(Logged(counted));
    for (const std::string& plant : plants)
        EXPECT_EQ(Inventory::InventoryManager::GetSeedCount(plant), 1) << plant;
}

TEST_F(ConsoleMethodHelperTest, WatchedAdsAddUpAndTheBadgesHearAtOnce) {
    Run("WatchAds 5");
    Run("WatchAds 2");
    EXPECT_EQ(JX::Data::GeneralDataManager::Data->UserAchievementData.WatchedRewardAds, 7);
    // One message for each command, already received although no frame has run.
    EXPECT_EQ(Badges(), 2);
}

TEST_F(ConsoleMethodHelperTest, CommandsOnTheRecordOrAPlotSayWhyTheyCannotRun) {
    JX::Shell::ConsoleResult harvest = commands.Execute("IncreaseHarvestLevel");
    EXPECT_FALSE(harvest.Ran);
    EXPECT_NE(harvest.Message.find("no plot is selected"), std::string::npos) << harvest.Message;
    // The record is dropped only after the harvest check, so that refusal came from the lack of a
    // plot and not from the lack of a record.
    JX::Data::GeneralDataManager::Data.reset();
    for (std::string_view line :
         {"AddCoin 5", "WatchAds 1", "BuyAllSeeds", "FinishAllPlantCollection", "CleanRedDot"}) {
        JX::Shell::ConsoleResult result = commands.Execute(line);
        EXPECT_FALSE(result.Ran) << line;
        EXPECT_NE(result.Message.find("the player record has not been read yet"), std::string::npos) << result.Message;
    }
}

} // namespace
} // namespace MyGame::QA
