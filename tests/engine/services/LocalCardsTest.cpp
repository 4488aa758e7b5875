/*
 * Plays ads, the provider account prompt and the consent form through the cards they put on
 * screen, with simulated touches and typing. The fixture resets the shared state and fixes the
 * screen size so that button positions can be computed. A test starts a request, runs a few frames
 * until the card is up, taps it, then checks the task's result or the events heard. Ads need an
 * initialised network, and the consent form needs an info update first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../storage/TemporaryFolder.h"
#include "engine/async/TaskCore.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/Ads.h"
#include "engine/services/Consent.h"
#include "engine/services/GameServices.h"
#include "engine/services/ProviderSignIn.h"
#include "engine/services/ServiceCard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine::services {
namespace {

/// The services that ask the player something, answered through touches on their cards.
class LocalCardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        TaskScheduler::Reset();
        EventSystem::Reset();
        Input::Reset();
        // ButtonAt and the tap on the name field use pixel positions that hold for this size;
        // change them together.
        Screen::SetSize(1280, 720);
        GameServices::Reset();
        AdNetwork::Reset();
        Consent::Reset();
        GameServices::Configure({folder / "backend.db", folder / "device"});
        // The tests here do not initialise the game services, so the device folder is made by
        // hand.
        std::filesystem::create_directories(folder / "device");
    }
    void TearDown() override {
        AdNetwork::Reset();
        Consent::Reset();
        GameServices::Reset();
        TaskScheduler::Reset();
        Runtime::Reset();
        EventSystem::Reset();
        Input::Reset();
    }
    static void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(seconds);
    }
    // Twenty frames are a third of a second, so a task waiting on a card needs its tap before this
    // is called.
    template <class T>
    static T Run(const Task<T>& task, int frames = 20) {
        for (int i = 0; i < frames && !task.IsDone(); ++i)
            Runtime::Frame(1.0 / 60.0);
        return task.Result();
    }
    // The card's buttons, from the right: the first one added, then the next.
    static Vector2 ButtonAt(int index) { return {640.0f + 218.0f - 244.0f * static_cast<float>(index), 216.0f}; }
    // Press and release fall in separate frames, so each is seen on its own. A tap therefore also
    // advances time by two frames.
    static void Tap(Vector2 pixels) {
        Input::PointerDown(0, pixels);
        Frames(1);
        Input::PointerUp(0, pixels);
        Frames(1);
    }
    // Looks for a card in the scene, which appears later than ServiceCard::AnyOpen starts to
    // answer true.
    static bool CardShown() { return !SceneManager::FindAll<ServiceCard>().empty(); }

    test::TemporaryFolder folder;
};

TEST_F(LocalCardsTest, ARewardedAdRewardsOnlyWhenSeenToTheEnd) {
    Run(AdNetwork::Initialize());
    for (bool closeEarly : {false, true}) {
        std::shared_ptr<LocalAd> ad = Run(AdNetwork::Load("unit", AdFormat::Rewarded));
        std::vector<std::string> events;
        ad->Opened.Add(nullptr, [&] { events.push_back("opened"); });
        ad->Closed.Add(nullptr, [&] {
            events.push_back("closed");
            ad.reset(); // dropped inside its own callback, as callers do
        });
        // The Closed handler empties the shared pointer, so calls go through this one. It must not
        // be used once frames have run, as the ad may be gone by then.
        LocalAd* raw = ad.get();
        raw->Show([&](const AdReward&) { events.push_back("reward"); });
        EXPECT_FALSE(raw->CanShow());
        Frames(3);
        ASSERT_TRUE(CardShown());
        // The early close taps (858, 216), the first button. Otherwise 305 frames, a little over
        // five seconds, let the ad play out and close by itself.
        if (closeEarly)
            Tap(ButtonAt(0));
        else
            Frames(60 * 5 + 5);
        Frames(2);
        EXPECT_FALSE(CardShown());
        // The reward has to arrive before the close, because callers let go of the ad when it
        // closes.
        EXPECT_EQ(events, closeEarly ? (std::vector<std::string>{"opened", "closed"})
                                     : (std::vector<std::string>{"opened", "reward", "closed"}));
    }
}

TEST_F(LocalCardsTest, AdsFailToLoadOrOpenWhenTold) {
    EXPECT_THROW(Run(AdNetwork::Load("unit", AdFormat::Rewarded)), ServiceError) << "not initialised";
    Run(AdNetwork::Initialize());
    EXPECT_THROW(Run(AdNetwork::Load("", AdFormat::Interstitial)), ServiceError);
    std::shared_ptr<LocalAd> ad = Run(AdNetwork::Load("unit", AdFormat::Interstitial));
    // Set after loading, so the load succeeds and the failure comes at opening. It is reported
    // once through the event; Show does not throw.
    AdNetwork::FailToOpen() = true;
    int failed = 0;
    ad->FailedToOpen.Add(nullptr, [&](const ServiceError&) { ++failed; });
    ad->Show();
    Frames(3);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(CardShown());
}

// The card opens a frame after the call that shows the ad, and a back press in that frame would reach the page that
// asked, which closes and then hears the ad end. An ad that cannot open must not keep the key either.
TEST_F(LocalCardsTest, AnAdKeepsTheBackKeyFromTheCallThatShowsIt) {
    Run(AdNetwork::Initialize());
    for (bool failsToOpen : {false, true}) {
        std::shared_ptr<LocalAd> ad = Run(AdNetwork::Load("unit", AdFormat::Rewarded));
        AdNetwork::FailToOpen() = failsToOpen;
        ad->Show();
        EXPECT_FALSE(CardShown());
        EXPECT_TRUE(ServiceCard::AnyOpen()) << "in front before its card is";
        // One frame settles both cases: the card is up, or the failed ad has given up its claim on
        // the key.
        Frames(1);
        EXPECT_EQ(CardShown(), !failsToOpen);
        EXPECT_EQ(ServiceCard::AnyOpen(), !failsToOpen);
        Frames(60 * 5 + 5);
        EXPECT_FALSE(CardShown());
        EXPECT_FALSE(ServiceCard::AnyOpen());
    }
}

TEST_F(LocalCardsTest, AProviderAsksForAnAccountOnceAndRemembersIt) {
    ProviderSignIn provider("games", "Games account");
    // With no account remembered, this ends as Canceled without waiting for a tap; only the manual
    // call asks.
    EXPECT_EQ(Run(provider.Authenticate()), ProviderStatus::Canceled);

    Task<ProviderStatus> asked = provider.ManuallyAuthenticate();
    Frames(3);
    ASSERT_TRUE(CardShown());
    Tap(ButtonAt(0));
    EXPECT_TRUE(CardShown()) << "an empty name signs nobody in";
    Tap({640.0f, 150.0f + 160.0f}); // the name field
    Input::TextTyped("ann");
    Frames(1);
    Tap(ButtonAt(0));
    EXPECT_EQ(Run(asked), ProviderStatus::Success);
    EXPECT_EQ(provider.Credential(), "ann");

    // A second object with the same id finds the account, so it is kept outside the object that
    // asked for it.
    ProviderSignIn later("games", "Games account");
    EXPECT_EQ(Run(later.Authenticate()), ProviderStatus::Success);
    EXPECT_EQ(later.Credential(), "ann");
    EXPECT_THROW(ProviderSignIn("../x", "bad"), std::invalid_argument);
}

TEST_F(LocalCardsTest, ConsentIsAskedWhereRequiredAndKept) {
    EXPECT_THROW(Run(Consent::LoadAndShowFormIfRequired()), ServiceError) << "before an update";
    Run(Consent::RequestInfoUpdate({}));
    Run(Consent::LoadAndShowFormIfRequired());
    EXPECT_FALSE(CardShown()) << "not required here";

    Run(Consent::RequestInfoUpdate({.DebugGeographyEea = true}));
    EXPECT_EQ(Consent::Status(), ConsentStatus::Required);
    Task<void> form = Consent::LoadAndShowFormIfRequired();
    Frames(3);
    ASSERT_TRUE(CardShown());
    // The second button, at x = 858 - 244 = 614, refuses personalised ads. A refusal is still an
    // answer, so the status becomes Obtained and survives the next update.
    Tap(ButtonAt(1));
    Run(form);
    EXPECT_FALSE(Consent::PersonalisedAdsAllowed());
    Run(Consent::RequestInfoUpdate({.DebugGeographyEea = true}));
    EXPECT_EQ(Consent::Status(), ConsentStatus::Obtained);
}

} // namespace
} // namespace engine::services
