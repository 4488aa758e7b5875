/*
 * Drives the analytics manager and the play-time session against the local services backend, with
 * the clock, the wallet and the pause message in the fixture's hands. `_seconds` feeds the
 * real-time source and `_wallet` the manager's wallet reader, so a test moves time or money by
 * assigning a member. Pause sends the application message that ends or resumes a session, and
 * Received reads back what the backend stored. The reader, the validated start time and the
 * startup analytics are statics, so TearDown clears them before the base fixture goes down.
 */
#include <nlohmann/json.hpp>

#include "../ServicesFixture.h"
#include "engine/services/LocalBackend.h"
#include "scene/app/CoreMessageCenter.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/services/analytics/Session.h"
#include "shell/startup/StarterRunnerAnalytics.h"

namespace JX::Shell::ServicesTest {
namespace {

namespace services = engine::services;
using QV::Brel::Core::CoreMessageCenter;

class AnalyticsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Both lambdas read the members at each call, so a later assignment takes effect without
        // installing them again.
        SetRealTimeSource([this] { return _seconds; });
        MyAnalyticsManager::ReadWallet = [this] { return _wallet; };
    }
    void TearDown() override {
        // The reader captures this fixture, so it must be emptied before the object is destroyed.
        MyAnalyticsManager::ReadWallet = {};
        GameTimeManager::ValidatedStartUtcDateTime = {};
        StarterRunnerAnalytics::Reset();
        ServicesFixture::TearDown();
    }
    void StartCollecting() {
        StartBackend();
        services::GameServices::Events().StartDataCollection();
    }
    // The events the backend received, by name, with their parameters as JSON.
    std::vector<std::pair<std::string, nlohmann::json>> Received() {
        // The frames let events still on their way arrive. The list is cumulative: a later call
        // returns the earlier events again, with new ones behind them.
        Frames(3);
        std::vector<std::pair<std::string, nlohmann::json>> events;
        for (const services::StoredEvent& event : services::GameServices::Backend().Events())
            events.emplace_back(event.Name, nlohmann::json::parse(event.ParametersJson));
        return events;
    }
    void Pause(bool paused) { CoreMessageCenter::Instance().Send(CoreMessageCenter::AppPause, paused); }

    double _seconds = 0.0;
    MyAnalyticsManager::Wallet _wallet;
};

TEST_F(AnalyticsTest, EventsAreDroppedSilentlyUntilTheServicesAreUp) {
    MyAnalyticsManager::Record_UI_Enter(UIModule::Shop);
    EXPECT_FALSE(Logged("Event ▶"));

    StartCollecting();
    MyAnalyticsManager::Record_Farm_Harvest("Carrot", MyGame::Farm::HarvestLevel::A);
    MyAnalyticsManager::Record_User_Currency_Consumption({MyGame::Wallet::PriceType::Gem, 3}, "buy seed");
    EXPECT_TRUE(Logged("<color=#FFA500>Event ▶</color> Farm_Harvest <br> - plant_name=Carrot <br> - harvest_level=A "));
    auto events = Received();
    // Two, not three: the shop event recorded before the start was dropped, not queued for later.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, "Farm_Harvest");
    EXPECT_EQ(events[0].second, nlohmann::json({{"plant_name", "Carrot"}, {"harvest_level", "A"}}));
    EXPECT_EQ(events[1].second,
              nlohmann::json({{"price_type", "Gem"}, {"price_amount", 3}, {"consume_reason", "buy seed"}}));
}

TEST_F(AnalyticsTest, ShortSessionsAddUpUntilOneEndsPastAMinute) {
    StartCollecting();
    StarterRunnerAnalytics::UserAge = 25;
    _wallet = {100, 3};
    GameTimeManager::ValidatedStartUtcDateTime = engine::DateTime(2026, 1, 2, 3, 4, 5);
    MyAnalyticsManager::Init();
    _seconds = 30.0;
    Pause(true);
    EXPECT_EQ(StoredPrefs::Store().GetString(Session::FirstSessionKey), "2026-01-02 03:04:05") << "on the game clock";
    EXPECT_TRUE(Logged("Session too short 30 seconds"));
    auto events = Received();
    // Thirty seconds is under the minute, so no User_SessionEnd goes out; the single event is the
    // announcement of the first session.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "User_First_SessionEnd");
    EXPECT_EQ(events[0].second.at("user_age"), 25);

    // Away for a while; the next part of the session starts with the wallet as it is then.
    _seconds = 500.0;
    Pause(false);
    // This part lasts 540 - 500 = 40 s, short by itself, but with the 30 s carried over it makes
    // 70 s and passes the minute. The 470 s spent paused count for nothing.
    _seconds = 540.0;
    _wallet = {80, 5};
    MyAnalyticsManager::WateredLand = {{"plot-1", 0.5f}, {"plot-2", 0.9f}};
    MyAnalyticsManager::BeforeFirstTimeEnterHome = engine::TimeSpan::FromSeconds(125.4);
    Pause(true);
    events = Received();
    ASSERT_EQ(events.size(), 2u) << "the first session is announced once";
    EXPECT_EQ(events[1].first, "User_SessionEnd");
    // The changes are measured from the wallet at the start of this part: 80 - 100 = -20 coins and
    // 5 - 3 = 2 coupons. The 125.4 s arrive as a whole 125.
    EXPECT_EQ(events[1].second, nlohmann::json({{"session_end_coin_amount", 80},
                                                {"session_end_coupon_amount", 5},
                                                {"session_coin_change", -20},
                                                {"session_coupon_change", 2},
                                                {"watered_land_count", 2},
                                                {"timespan_before_enter_home", 125}}));
    EXPECT_FALSE(Session::HasInstance()) << "the next session starts from nothing";
    // The total is kept as a decimal string of ticks, not seconds, and covers both parts: 30 + 40
    // = 70 s.
    EXPECT_EQ(StoredPrefs::Store().GetString(Session::TotalPlayedTimeKey),
              std::to_string(70 * engine::TimeSpan::TicksPerSecond));
    EXPECT_EQ(services::GameServices::Crash().Metadata().at("Session Length"), fmt::format("{0}", 70.0 / 60.0));
}

TEST_F(AnalyticsTest, ThePlayTimeOfEarlierStartsCountsOnAndScenesKeepTheirOwnTime) {
    _seconds = 10.0;
    Session& session = Session::Instance();
    session.SessionStart();
    _seconds = 25.0;
    session.SessionEnd();
    // With the singleton gone, the 25 - 10 = 15 s of the first session can reach the next one only
    // through what was stored.
    Session::DestroySingleton();

    UseDevice("device");
    Session& next = Session::Instance();
    next.SessionStart();
    _seconds = 45.0;
    // 15 s stored plus 45 - 25 = 20 s running.
    EXPECT_EQ(next.TotalPlayedTime(), engine::TimeSpan::FromSeconds(35.0));
    // Nobody started a stopwatch for "Starter" by name, yet it has run since SessionStart at 25.
    EXPECT_EQ(next.RecordAndResetSceneStopWatch("Starter"), engine::TimeSpan::FromSeconds(20.0));
    EXPECT_EQ(next.RecordAndResetSceneStopWatch("Farm"), engine::TimeSpan::Zero()) << "never entered";
    next.StartSceneStopwatch("Farm");
    _seconds = 50.0;
    // Starting a scene that is already running closes its first stretch of 50 - 45 = 5 s.
    // ExitScene then returns only the last stretch, 52 - 50 = 2 s, while SceneStayTime adds both
    // up to 7 s.
    next.StartSceneStopwatch("Farm");
    _seconds = 52.0;
    EXPECT_EQ(next.ExitScene("Farm"), engine::TimeSpan::FromSeconds(2.0));
    EXPECT_EQ(next.SceneStayTime("Farm"), engine::TimeSpan::FromSeconds(7.0));
}

} // namespace
} // namespace JX::Shell::ServicesTest
