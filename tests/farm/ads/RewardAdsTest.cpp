#include <optional>

#include "engine/ui/Button.h"
#include "farm/RewardsFixture.h"
#include "farm/ads/GorbAdsAdapter.h"
#include "farm/ads/GorbAdsLut.h"
#include "farm/ads/UIGetCoinOrGemFromAds.h"

namespace MyGame::Rewards::test {
namespace {

using JX::Items::ItemCategory;
using JX::Items::ItemPackUnit;
using JX::Shell::AdShowResult;
using JX::Shell::AdsType;
using MyGame::Ads::GorbAdsAdapter;
using MyGame::Ads::GorbAdsLut;

class RewardAdsTest : public RewardsFixture {
protected:
    // The table and the offer page are singletons that outlive one test. A forced answer left
    // switched on here would go on deciding CanShowAd in the next test.
    void TearDown() override {
        GorbAdsLut::Instance().UseTestOverride = false;
        GorbAdsLut::Instance().TestModeCanShowAds = false;
        MyGame::Ads::UIGetCoinOrGemFromAds::DestroySingleton();
        RewardsFixture::TearDown();
    }
    int Watched() { return Record().UserAchievementData.WatchedRewardAds; }
};

TEST_F(RewardAdsTest, PacksPayCoinsFirstAndDoubleWhenAsked) {
    using Units = std::vector<ItemPackUnit>;
    EXPECT_EQ(GorbAdsLut::GetAdCoinAndCouponReward(false),
              (Units{{ItemCategory::Currency, "Coin", 50}, {ItemCategory::Currency, "AdCoupon", 1}}));
    EXPECT_EQ(GorbAdsLut::GetAdCoinAndCouponReward(true),
              (Units{{ItemCategory::Currency, "Coin", 100}, {ItemCategory::Currency, "AdCoupon", 2}}));
    EXPECT_EQ(GorbAdsLut::GetAdCouponReward(false), (Units{{ItemCategory::Currency, "AdCoupon", 1}}));
    EXPECT_EQ(GorbAdsLut::GetAdCouponReward(true), (Units{{ItemCategory::Currency, "AdCoupon", 2}}));
}

TEST_F(RewardAdsTest, AWatchedAdCountsBeforeTheGrantAndGivesTheSoundBackAfter) {
    _ads->Ready = true;
    // An empty optional tells a callback that never ran apart from one that saw 0 or false.
    std::optional<int> countAtGrant;
    std::optional<bool> audioAtGrant;
    GorbAdsAdapter::TryShow(AdsType::Reward, "test", [&](AdShowResult result) {
        EXPECT_EQ(result, AdShowResult::Successful);
        // Both values are sampled inside the callback because their order is the point. Once
        // Finish has returned, the counter is up and the sound is back, whichever came first.
        countAtGrant = Watched();
        audioAtGrant = AudioOn();
    });
    EXPECT_FALSE(AudioOn()) << "muted while the ad plays";
    // Taken after the ad has started, so the difference holds only the sends caused by Finish.
    const int badgesBefore = BadgeSends();
    _ads->Finish(AdShowResult::Successful);
    EXPECT_EQ(countAtGrant, 1);
    EXPECT_EQ(audioAtGrant, false) << "the sound comes back after the caller's grant";
    EXPECT_TRUE(AudioOn());
    EXPECT_EQ(BadgeSends(), badgesBefore + 1);
}

TEST_F(RewardAdsTest, AFailedAdCountsNothingButStillAnswersAndGivesTheSoundBack) {
    _ads->Ready = true;
    // A list checks the number of answers as well as the result: a second call would make it two
    // entries long.
    std::vector<AdShowResult> heard;
    GorbAdsAdapter::TryShow(AdsType::Reward, "test", [&](AdShowResult result) { heard.push_back(result); });
    _ads->Finish(AdShowResult::Failed);
    EXPECT_EQ(heard, std::vector<AdShowResult>{AdShowResult::Failed});
    EXPECT_EQ(Watched(), 0);
    EXPECT_TRUE(AudioOn());
}

// The service never answers when it has nothing to show, so nothing would ever turn the sound back on.
TEST_F(RewardAdsTest, WithNoAdReadyTheSoundStaysOnAndNobodyIsCalled) {
    // The override makes CanShowAd say yes while Ready stays unset, so TryShow has to find out
    // from the service itself that there is nothing to play.
    GorbAdsLut::Instance().UseTestOverride = true;
    GorbAdsLut::Instance().TestModeCanShowAds = true;
    ASSERT_TRUE(GorbAdsAdapter::CanShowAd(AdsType::Reward)) << "the override says yes";
    bool called = false;
    GorbAdsAdapter::TryShow(AdsType::Reward, "test", [&](AdShowResult) { called = true; });
    EXPECT_TRUE(AudioOn());
    EXPECT_TRUE(_ads->Showing.empty());
    EXPECT_FALSE(called);
}

TEST_F(RewardAdsTest, TheTestOverrideDecidesOverTheService) {
    struct Case {
        bool useOverride, overrideAnswer, serviceReady, expected;
    };
    // Each row gives the override and the service opposite answers, so reading the wrong source
    // fails. In the second row the stored override answer is true but switched off, and the
    // service's false wins.
    for (Case c : {Case{false, false, true, true}, Case{false, true, false, false}, Case{true, false, true, false},
                   Case{true, true, false, true}}) {
        GorbAdsLut::Instance().UseTestOverride = c.useOverride;
        GorbAdsLut::Instance().TestModeCanShowAds = c.overrideAnswer;
        _ads->Ready = c.serviceReady;
        EXPECT_EQ(GorbAdsAdapter::CanShowAd(AdsType::Reward), c.expected)
            << c.useOverride << c.overrideAnswer << c.serviceReady;
    }
}

TEST_F(RewardAdsTest, TenAdsFromAnyCallerCountTen) {
    for (int i = 0; i < 10; ++i) {
        _ads->Ready = true;
        // Odd rounds use one placement name and even rounds the other, five each, and no caller
        // callback is passed. The counter must reach 10 without depending on either.
        GorbAdsAdapter::TryShow(AdsType::Reward, i % 2 ? "super page watch coin ad" : "on sale furniture", {});
        _ads->Finish(AdShowResult::Successful);
    }
    EXPECT_EQ(Watched(), 10);
}

TEST_F(RewardAdsTest, TheOfferShowsSingleAmountsClosesOnWatchAndPaysDoubleOnce) {
    engine::Ref<MyGame::Ads::UIGetCoinOrGemFromAds> page =
        MyGame::Ads::UIGetCoinOrGemFromAds::ObtainOrCreateSingleton(true, _canvas);
    ASSERT_TRUE(page);
    page->DoShow();
    auto text = [&](const char* path) { return page->GetEntity().Find(path)->GetComponent<engine::Text>()->Value(); };
    EXPECT_EQ(text("Panel/Coins/Unit/Count"), "x50 ");
    EXPECT_EQ(text("Panel/Coupons/Unit/Count"), "x1 ");
    engine::Button& watch = *page->GetEntity().Find("Panel/Watch")->GetComponent<engine::Button>();

    // Starting from zero makes the payout readable as a plain balance: 100 coins, twice the 50 on
    // the label.
    Record().Coins = 0;
    watch.Press();
    EXPECT_TRUE(page->GetEntity().ActiveSelf()) << "no ad: the offer stays open";
    EXPECT_TRUE(_ads->Showing.empty());

    _ads->Ready = true;
    watch.Press();
    ASSERT_EQ(_ads->Showing.size(), 1u);
    _ads->Finish(AdShowResult::Successful);
    EXPECT_EQ(Record().Coins, 100);
    EXPECT_EQ(Record().AdCoupons, 2);
    EXPECT_EQ(Watched(), 1);
}

TEST_F(RewardAdsTest, ASkippedAdFromTheOfferPaysNothing) {
    engine::Ref<MyGame::Ads::UIGetCoinOrGemFromAds> page =
        MyGame::Ads::UIGetCoinOrGemFromAds::ObtainOrCreateSingleton(true, _canvas);
    page->DoShow();
    Record().Coins = 0;
    _ads->Ready = true;
    // Calls the confirm handler directly, so this test does not depend on the button's wiring.
    page->OnPlayAdConfirmButtonClicked();
    _ads->Finish(AdShowResult::Failed);
    EXPECT_EQ(Record().Coins, 0);
    EXPECT_EQ(Record().AdCoupons, 0);
    EXPECT_TRUE(AudioOn());
}

} // namespace
} // namespace MyGame::Rewards::test
