/*
 * Checks that achievements for watched ads are listed, paid and remembered correctly. The fixture
 * swaps the game's table for a small one with known targets, and each test sets the number of
 * watched ads straight in the player record. The page builds its rows from the table, shows
 * progress from the record, and pays rewards back into the same record. The page and the table are
 * singletons, so both are destroyed after each test to keep one test's rows and entries out of the
 * next.
 */
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/RewardsFixture.h"
#include "farm/achievements/AchievementLut.h"
#include "farm/achievements/AchievementManager.h"
#include "farm/achievements/UIAchievementController.h"
#include "farm/inventory/InventoryManager.h"

namespace MyGame::Rewards::test {
namespace {

using JX::Items::ItemCategory;
using namespace MyGame::Achievements;

class AchievementsTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // Targets 1, 5 and 10, and a plant entry that no rule evaluates.
        std::vector<engine::Poly<AchievementConf>>& table = AchievementLut::Instance().MutableAchievements();
        // The table is emptied first, so the expected rows and payouts do not depend on the
        // shipped entries. The plant entry has target 0 and a reward of 999 coins, so paying it by
        // mistake would show in the balance.
        table.clear();
        table.emplace_back(std::make_unique<AdWatchAchievement>(
            "One", AchievementCategory::AdsAchievement, 1, JX::Items::ItemPackUnit{ItemCategory::Currency, "Coin", 10},
            "Achievements.Watch"));
        table.emplace_back(std::make_unique<AchievementConf>(
            "Plant", AchievementCategory::PlantAchievement, 0,
            JX::Items::ItemPackUnit{ItemCategory::Currency, "Coin", 999}, "Achievements.Watch"));
        table.emplace_back(std::make_unique<AdWatchAchievement>(
            "Five", AchievementCategory::AdsAchievement, 5,
            JX::Items::ItemPackUnit{ItemCategory::Currency, "AdCoupon", 2}, "Achievements.Watch"));
        table.emplace_back(std::make_unique<AdWatchAchievement>(
            "Ten", AchievementCategory::AdsAchievement, 10,
            JX::Items::ItemPackUnit{ItemCategory::Currency, "Coin", 300}, "Achievements.Watch"));
    }
    void TearDown() override {
        UIAchievementController::DestroySingleton();
        AchievementLut::DestroySingleton();
        RewardsFixture::TearDown();
    }
    // The page is created under the fixture's canvas. An existing page is obtained again and
    // shown, not built anew.
    engine::Ref<UIAchievementController> ShowPage() {
        engine::Ref<UIAchievementController> page = UIAchievementController::ObtainOrCreateSingleton(true, _canvas);
        page->Show();
        return page;
    }
    static std::string RowText(const UIAdAchievementItem& row) {
        return row.GetEntity().Find("Text")->GetComponent<engine::Text>()->Value();
    }
    static bool BadgeOn(const UIAdAchievementItem& row) { return row.GetEntity().Find("Badge")->ActiveSelf(); }
    // Writes the record only and tells nobody, so a test sets the count before showing the page,
    // or hides and shows it again.
    void Watch(int count) { Record().UserAchievementData.WatchedRewardAds = count; }
};

TEST_F(AchievementsTest, TheGamesAdAchievementsAreAdWatchAchievements) {
    // The game's own table in place of the fixture's.
    AchievementLut::DestroySingleton();
    const auto& table = AchievementLut::Instance().AchievementDic();
    ASSERT_FALSE(table.empty());
    for (const engine::Poly<AchievementConf>& conf : table) {
        ASSERT_TRUE(conf);
        EXPECT_EQ(conf->Category, AchievementCategory::AdsAchievement) << conf->Name;
        // The category alone does not prove the type. The cast gives null for an entry of another
        // class, which fails the check.
        EXPECT_TRUE(dynamic_cast<const AdWatchAchievement*>(conf.Get())) << conf->Name;
    }
}

TEST_F(AchievementsTest, RowsShowProgressCappedAtTheTargetInTheirStateColour) {
    Watch(5);
    engine::Ref<UIAchievementController> page = ShowPage();
    const auto& rows = page->Items();
    // The table has four entries, and the plant one is left out, so row 1 is "Five" and row 2 is
    // "Ten".
    ASSERT_EQ(rows.size(), 3u) << "only ad achievements are listed";
    // Five ads against a target of 1 is shown as 1/1, not 5/1. Complete rows share one colour, and
    // the row at 5/10 has another.
    EXPECT_EQ(RowText(*rows[0]), "Watch ads: <color=#519474>1/1</color>");
    EXPECT_EQ(RowText(*rows[1]), "Watch ads: <color=#519474>5/5</color>");
    EXPECT_EQ(RowText(*rows[2]), "Watch ads: <color=#DE6E34>5/10</color>");
    EXPECT_TRUE(BadgeOn(*rows[0]));
    EXPECT_TRUE(BadgeOn(*rows[1]));
    EXPECT_FALSE(BadgeOn(*rows[2]));
    EXPECT_EQ(page->GetEntity().Find("Panel/Progress")->GetComponent<engine::Text>()->Value(), "Ads watched: 5");
    EXPECT_TRUE(UIAchievementController::HasNew());
}

TEST_F(AchievementsTest, ClaimAllPaysTheCompleteRowsOnceInOrder) {
    Watch(5);
    // Both balances start at 0, so the amounts checked below are exactly what was paid.
    Record().Coins = 0;
    Record().AdCoupons = 0;
    engine::Ref<UIAchievementController> page = ShowPage();
    page->GetEntity().Find("Panel/ClaimAll")->GetComponent<engine::Button>()->Press();
    // "One" pays 10 coins and "Five" pays 2 coupons. "Ten" is incomplete at 5 of 10, so its 300
    // coins are absent.
    EXPECT_EQ(Record().Coins, 10);
    EXPECT_EQ(Record().AdCoupons, 2);
    ASSERT_EQ(Record().UserAchievementData.Achievements.size(), 2u);
    EXPECT_EQ(Record().UserAchievementData.Achievements[0].Id, "One");
    EXPECT_EQ(Record().UserAchievementData.Achievements[1].Id, "Five");
    EXPECT_FALSE(UIAchievementController::HasNew());
    const auto& rows = page->Items();
    EXPECT_FALSE(rows[0]->GetEntity().Find("Claim")->GetComponent<engine::Button>()->Interactable());
    // The button goes dead once a row is claimed, not while it is incomplete: "Ten" can still be
    // pressed.
    EXPECT_TRUE(rows[2]->GetEntity().Find("Claim")->GetComponent<engine::Button>()->Interactable());

    page->TryClaimAll();
    EXPECT_EQ(Record().Coins, 10) << "a claimed achievement pays once";

    Watch(10);
    // Showing the page again refreshes its state while keeping the three rows it already has.
    page->Hide();
    page->Show();
    EXPECT_TRUE(UIAchievementController::HasNew());
    EXPECT_EQ(page->Items().size(), 3u) << "rows are built once";
    page->TryClaimAll();
    // Only "Ten" is newly complete, so its 300 is added to the 10 paid before.
    EXPECT_EQ(Record().Coins, 310);
}

TEST_F(AchievementsTest, ClaimedRecordsDecideAndAnUnclaimedRecordStaysClaimable) {
    Watch(1);
    EXPECT_FALSE(AchievementManager::HasClaimed("One"));
    // A record with the flag unset does not count as claimed, so having a record and having
    // claimed are separate things.
    Record().UserAchievementData.Achievements.push_back({"One", 0, false});
    EXPECT_FALSE(AchievementManager::HasClaimed("One"));
    EXPECT_TRUE(UIAchievementController::HasNew());
    AchievementManager::MarkClaimed("One", true);
    EXPECT_TRUE(AchievementManager::HasClaimed("One"));
    EXPECT_EQ(Record().UserAchievementData.Achievements.size(), 1u) << "the record is reused";
    // With one ad watched, "Five" and "Ten" are incomplete, so nothing is left to announce once
    // "One" is claimed.
    EXPECT_FALSE(UIAchievementController::HasNew());
    // "Five" has no record yet, so one is added, and it counts as claimed in spite of the false
    // passed here. The target is not checked either: one ad of five has been watched.
    AchievementManager::MarkClaimed("Five", false);
    EXPECT_TRUE(AchievementManager::HasClaimed("Five")) << "a new record is always claimed";
}

} // namespace
} // namespace MyGame::Rewards::test
