/*
 * Checks loading and showing ads, the choice of ad unit ids, and the consent question at start-up,
 * against the engine's simulated ad network and consent service. Tests set a service's behaviour
 * first, then make the call and run frames, because results come through callbacks. An ad or a
 * question on screen is a service card in the scene, which tests close or answer as a player
 * would. The consent tests run the start-up step on its own and read what it left in the
 * preferences and analytics.
 */
#include "../ServicesFixture.h"
#include "engine/services/ServiceCard.h"
#include "engine/ui/Button.h"
#include "shell/services/ads/AdsManager.h"
#include "shell/services/ads/GoogleUmpAdapter.h"
#include "shell/startup/StarterRunnerAnalytics.h"

namespace JX::Shell::ServicesTest {
namespace {

namespace services = engine::services;
using QV::Brel::Core::BuildConfig;
using QV::Brel::Core::Platform;

class AdsTest : public ServicesFixture {
protected:
    // The editor flag and the analytics are static and not covered by the base class, so they are
    // put back here before its own clean-up.
    void TearDown() override {
        engine::Application::SetIsEditor(false);
        StarterRunnerAnalytics::Reset();
        ServicesFixture::TearDown();
    }
    void StartAds() {
        AdsManager::Initialize();
        Frames(3);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(AdsManager::Service()->HasInitialized());
    }
    // Loads an ad of the type and answers how the load went.
    static std::optional<AdLoadResult> Load(AdsType type) {
        // Stays empty when the callback never came, which tells a load that was not started from
        // one that failed.
        std::optional<AdLoadResult> result;
        AdsManager::TryLoad(type, [&](AdLoadResult r) { result = r; });
        Frames(3);
        return result;
    }
    static engine::Ref<services::ServiceCard> Card() {
        auto cards = engine::SceneManager::FindAll<services::ServiceCard>();
        return cards.empty() ? engine::Ref<services::ServiceCard>() : cards.front();
    }
    // 310 frames are a little over five seconds at 60 a second, long enough for an ad to run to
    // its end and close.
    static constexpr int AdFrames = 60 * 5 + 10;
};

// No callback comes at all, not even one that reports a failure, so a caller must not wait for
// one.
TEST_F(AdsTest, BeforeTheServiceStartsEveryAdCallDoesNothing) {
    bool called = false;
    EXPECT_FALSE(AdsManager::CanShowAd(AdsType::Reward));
    AdsManager::TryLoad(AdsType::Reward, [&](AdLoadResult) { called = true; });
    AdsManager::TryShow(AdsType::Reward, [&](AdShowResult) { called = true; });
    Frames(3);
    EXPECT_FALSE(called);

    AdsManager::Initialize();
    // Initialize has been called but no frame has run, so the network is not up yet. The request
    // is dropped, not queued: the callback is still silent after the network has started.
    AdsManager::TryLoad(AdsType::Reward, [&](AdLoadResult) { called = true; });
    Frames(3);
    EXPECT_FALSE(called) << "asked before the network had started";
    EXPECT_TRUE(AdsManager::Service()->HasInitialized());
}

TEST_F(AdsTest, ARewardedAdIsSuccessfulOnlyWhenSeenToTheEndAndTheNextIsLoadedAtOnce) {
    StartAds();
    EXPECT_EQ(Load(AdsType::Reward), AdLoadResult::Successful);
    ASSERT_TRUE(AdsManager::CanShowAd(AdsType::Reward));
    EXPECT_EQ(Load(AdsType::Reward), std::nullopt) << "one is ready already";

    // A list rather than a single value, so that a result reported twice for one ad would be
    // noticed.
    std::vector<AdShowResult> results;
    AdsManager::TryShow(AdsType::Reward, [&](AdShowResult r) { results.push_back(r); });
    Frames(AdFrames);
    ASSERT_EQ(results, std::vector<AdShowResult>{AdShowResult::Successful});
    // Pins the number behind the result, 7 here and 8 for an ad closed early, so reordering the
    // enum makes the test fail.
    EXPECT_EQ(static_cast<int>(results[0]), 7);
    EXPECT_TRUE(Logged("User earned the reward : 1 reward"));
    Frames(3);
    ASSERT_TRUE(AdsManager::CanShowAd(AdsType::Reward)) << "the next ad came with the close";

    AdsManager::TryShow(AdsType::Reward, [&](AdShowResult r) { results.push_back(r); });
    // Half a second in, the ad is still on screen and the reward not yet earned.
    Frames(30);
    ASSERT_TRUE(Card());
    Card()->Close();
    Frames(3);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(static_cast<int>(results[1]), 8) << "closed before the reward";
}

TEST_F(AdsTest, AnInterstitialSucceedsWhenClosedAndFailsWhenItCannotOpen) {
    StartAds();
    std::vector<AdShowResult> results;
    AdsManager::TryShow(AdsType::Interstitial, [&](AdShowResult r) { results.push_back(r); });
    // Showing without a loaded ad calls nothing back, unlike an ad that is loaded but cannot open,
    // which reports Failed further down.
    EXPECT_TRUE(results.empty()) << "none loaded";

    ASSERT_EQ(Load(AdsType::Interstitial), AdLoadResult::Successful);
    AdsManager::TryShow(AdsType::Interstitial, [&](AdShowResult r) { results.push_back(r); });
    Frames(AdFrames);
    EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Successful});

    Frames(3);
    // The ad shown next was not loaded by the test: the manager asked for it when the one before
    // closed.
    services::AdNetwork::FailToOpen() = true;
    AdsManager::TryShow(AdsType::Interstitial, [&](AdShowResult r) { results.push_back(r); });
    Frames(3);
    EXPECT_EQ(results.back(), AdShowResult::Failed);
    EXPECT_TRUE(Logged("Interstitial ad failed to open full screen content with error : "));
    Frames(3);
    // A failure to open also makes the manager load a replacement, just as a close does.
    EXPECT_TRUE(AdsManager::CanShowAd(AdsType::Interstitial)) << "a new ad was asked for";
}

TEST_F(AdsTest, ALoadFailureIsReportedAndNotRetried) {
    StartAds();
    services::AdNetwork::Behaviour().Fail = true;
    EXPECT_EQ(Load(AdsType::Reward), AdLoadResult::Failed);
    // The network works again, so if the manager retried by itself, an ad would be ready within
    // these ten frames.
    services::AdNetwork::Behaviour().Fail = false;
    Frames(10);
    EXPECT_FALSE(AdsManager::CanShowAd(AdsType::Reward));
    EXPECT_TRUE(Logged("Rewarded ad failed to load an ad with error : "));
}

TEST_F(AdsTest, InTheEditorTheConfigCanForbidShowingAds) {
    StartAds();
    // An ad is loaded beforehand, so the refusal below can come only from the config.
    ASSERT_EQ(Load(AdsType::Reward), AdLoadResult::Successful);
    engine::Application::SetIsEditor(true);
    AdmobConfig::Instance().TestModeCanShowAds = false;
    EXPECT_FALSE(AdsManager::CanShowAd(AdsType::Reward));
    EXPECT_TRUE(Logged("Admob Config TestModeCanShowAds is false"));
    AdmobConfig::Instance().TestModeCanShowAds = true;
    EXPECT_TRUE(AdsManager::CanShowAd(AdsType::Reward));
}

// The platform picks the "android" or "ios" part of the id and the test mode its beginning; with
// no platform both ids are empty.
TEST_F(AdsTest, TheUnitIdsFollowThePlatformAndTheTestMode) {
    struct Case {
        Platform platform;
        bool testMode;
        const char* interstitial;
        const char* reward;
    };
    const Case cases[] = {
        {Platform::Google, false, "gorb-android-interstitial", "gorb-android-reward"},
        {Platform::Amazon, true, "test-android-interstitial", "test-android-reward"},
        {Platform::IOS, false, "gorb-ios-interstitial", "gorb-ios-reward"},
        {Platform::IOS, true, "test-ios-interstitial", "test-ios-reward"},
        {Platform::None, true, "", ""},
    };
    AdmobConfig& config = AdmobConfig::Instance();
    for (const Case& c : cases) {
        // The same config object is used throughout while the platform changes, so the ids must be
        // worked out on each call and not kept.
        BuildConfig::Instance().CurrentPlatform = c.platform;
        config.IsAdsTestMode = c.testMode;
        EXPECT_EQ(config.InterstitialId(), c.interstitial) << PlatformName(c.platform) << c.testMode;
        EXPECT_EQ(config.RewardVideoId(), c.reward) << PlatformName(c.platform) << c.testMode;
    }
}

// Adds a runner config with ads and the consent step switched on; a default config leaves the step
// out.
class ConsentTest : public AdsTest {
protected:
    const RunnerConfig& AdsSwitchedOn() {
        _config.Set({.enableAdmob = true, .enableGoogleUmp = true});
        return _config;
    }
    RunnerConfig _config;
};

TEST_F(ConsentTest, AnErrorIsRecordedAndTheQuestionComesAgainNextStart) {
    auto& step = MakeStep<GoogleUmpAdapter>("GoogleUmpAdapter");
    EXPECT_FALSE(step.ShouldRun(RunnerConfig()));
    ASSERT_TRUE(step.ShouldRun(AdsSwitchedOn()));
    services::Consent::Behaviour().Fail = true;
    // The step completes once even on an error, so a failed consent check does not hold up the
    // start.
    EXPECT_EQ(RunStep(step), 1);
    // A position of 0 means the text begins with this prefix; the message after it is left open.
    EXPECT_EQ(StarterRunnerAnalytics::GoogleUmpInfo.rfind(" Code = 1 Msg: ", 0), 0u)
        << StarterRunnerAnalytics::GoogleUmpInfo;
    EXPECT_TRUE(Logged("consentError: ErrorCode = 1 Message: "));
    // Nothing was stored as an answer, so the step wants to run again.
    EXPECT_TRUE(step.ShouldRun(AdsSwitchedOn()));
}

TEST_F(ConsentTest, AnyAnswerAndNoQuestionAtAllAreStoredAsAccepted) {
    for (const char* answer : {"", "Allow", "Don't allow"}) {
        // Each answer gets a device of its own, since the answer stored in one round would keep
        // the step from running in the next.
        UseDevice(std::string("device-") + answer);
        // The question is forced only in the rounds that have an answer to give; with the empty
        // one the step must finish without a card.
        AdmobConfig::ForceAdmobDebugDevicesToBeEEA = *answer != '\0';
        auto& step = MakeStep<GoogleUmpAdapter>("GoogleUmpAdapter");
        ASSERT_TRUE(step.ShouldRun(AdsSwitchedOn()));
        int completions = 0;
        // Run is called directly because the completion count has to be read while the question is
        // still open.
        step.Run([&] { ++completions; });
        Frames(5);
        if (*answer) {
            ASSERT_TRUE(Card()) << "the question is asked";
            EXPECT_EQ(completions, 0);
            // The card's buttons in the order it added them: allow, then refuse.
            auto buttons = Card()->GetEntity().GetComponentsInChildren<engine::Button>();
            ASSERT_EQ(buttons.size(), 2u);
            buttons[std::string(answer) == "Allow" ? 0 : 1]->Press();
            Frames(5);
        }
        EXPECT_EQ(completions, 1) << answer;
        // A refusal is stored with the same text as consent, so this key tells that the step was
        // finished, not what the player chose.
        EXPECT_EQ(StoredPrefs::Store().GetString(GoogleUmpAdapter::ConsentInfoKey), "user_accepted") << answer;
        EXPECT_EQ(StarterRunnerAnalytics::GoogleUmpInfo, "Google UMP complete success");
        EXPECT_FALSE(step.ShouldRun(AdsSwitchedOn()));
    }
}

} // namespace
} // namespace JX::Shell::ServicesTest
