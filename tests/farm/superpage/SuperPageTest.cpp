/*
 * Drives the super page on the rewards fixture's canvas and checks what opening it and tapping its
 * ad tile do to the player record. Tests reach the page through Page(), which obtains or creates
 * one singleton, so repeated calls within a test work on the same page. SetUp marks the page's
 * guide complete before anything is shown, and TearDown destroys the singleton so that the next
 * test builds its own.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "farm/RewardsFixture.h"
#include "farm/achievements/AchievementLut.h"
#include "farm/superpage/SuperPageNotificationBadge.h"
#include "farm/superpage/UISuperPageManager.h"
#include "shell/guide/tutorial/GuideManager.h"

namespace MyGame::Rewards::test {
namespace {

using MyGame::SuperPage::SuperPageNotificationBadge;
using MyGame::SuperPage::UISuperPageManager;

class SuperPageTest : public RewardsFixture {
protected:
    // The first visit's dialogue needs the dialogue layer, which the guide's own tests cover.
    void SetUp() override {
        RewardsFixture::SetUp();
        JX::Shell::GuideManager::TryMarkGuideComplete(JX::Shell::GuideMessage::S71_SuperPage_RecommandLogin);
    }
    void TearDown() override {
        // The page was created on the fixture's canvas, so it goes before the base class takes its
        // own scene down.
        UISuperPageManager::DestroySingleton();
        RewardsFixture::TearDown();
    }
    engine::Ref<UISuperPageManager> Page() { return UISuperPageManager::ObtainOrCreateSingleton(true, _canvas); }
    // A normalized y of 1 is the top of the list and 0 is the bottom.
    static float ScrollY(UISuperPageManager& page) {
        return page.GetEntity().Find("Panel/Scroll")->GetComponent<engine::ScrollRect>()->NormalizedPosition().y;
    }
};

TEST_F(SuperPageTest, TheFirstVisitClearsTheNewFlagAndTheBadgeThenFollowsTheGift) {
    engine::Entity& holder = engine::Entity::Create("Badge", &_canvas->GetEntity());
    engine::Ref<SuperPageNotificationBadge> badge = holder.AddComponent<SuperPageNotificationBadge>();
    SetLocalNow(engine::DateTime(2026, 3, 5, 12, 0, 0));
    // The gift was claimed an hour before the clock set above, on the same day, so the new flag
    // alone turns the badge on.
    Record().UserDailyRewardData.LastFreeGiftClaimDate = "2026-03-05 11:00:00";
    ASSERT_TRUE(Record().UserNotificationData.HasNewInSuperPage);
    EXPECT_TRUE(badge->ShouldEnable());

    Page()->DoShow(false);
    EXPECT_FALSE(Record().UserNotificationData.HasNewInSuperPage);
    EXPECT_FALSE(badge->ShouldEnable());
    // Only the claim date changes here; the badge has to answer from the record as it stands at
    // each call.
    Record().UserDailyRewardData.LastFreeGiftClaimDate = "";
    EXPECT_TRUE(badge->ShouldEnable()) << "a gift is due";
}

TEST_F(SuperPageTest, ItOpensAtTheTopOrAtTheEnd) {
    engine::Ref<UISuperPageManager> page = Page();
    page->DoShow(true);
    EXPECT_NEAR(ScrollY(*page), 0.0f, 1e-4f) << "the end is the bottom";
    page->DoShow(false);
    EXPECT_NEAR(ScrollY(*page), 1.0f, 1e-4f);
}

TEST_F(SuperPageTest, TheAdTilePaysWhenAnAdIsReadyAndSaysSoWhenNot) {
    engine::Ref<UISuperPageManager> page = Page();
    page->DoShow(false);
    // Starting from zero makes the 100 checked at the end the payout itself.
    Record().Coins = 0;
    page->OnClick("Tile_1");
    EXPECT_TRUE(_ads->Showing.empty());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "No Ads To play"), errors.end());
    errors.clear();

    _ads->Ready = true;
    // This goes through the button in the page, where the first half called OnClick with the
    // tile's name, so the button's wiring is covered too.
    page->GetEntity().Find("Panel/Scroll/Viewport/Content/WatchAd/Button")->GetComponent<engine::Button>()->Press();
    ASSERT_EQ(_ads->Showing.size(), 1u);
    _ads->Finish(JX::Shell::AdShowResult::Successful);
    EXPECT_EQ(Record().Coins, 100);
    EXPECT_EQ(Record().AdCoupons, 2);
    EXPECT_TRUE(page->GetEntity().ActiveSelf()) << "the page stays open";
}

} // namespace
} // namespace MyGame::Rewards::test
