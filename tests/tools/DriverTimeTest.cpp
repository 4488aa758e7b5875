/*
 * Runs the game's internet time step inside a stepped driver, with the driver's time service on or
 * off, and checks the game clock, the reported result and how the stepped clock behaves during a
 * slow web request. The fixture's Make builds a driver whose start callback loads the step into a
 * new scene, then runs the step and counts its completions; the tests move time on through the
 * driver's host. The sync result and the game's start time are static, so they are cleared before
 * each fixture case, and the last test puts back the clock zone it sets.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/time/Clock.h"
#include "engine/host/SteppedHost.h"
#include "engine/net/Network.h"
#include "play/Driver.h"
#include "shell/clock/runner/InternetTimeRunner.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/startup/StarterRunnerAnalytics.h"
#include "support/SourceFolder.h"

namespace play::test {
namespace {

using JX::Shell::GameTimeManager;
using JX::Shell::InternetTimeRunner;
using JX::Shell::StarterRunnerAnalytics;
using JX::Shell::SyncResult;

// A game whose whole start is the time step, asking whatever the settings name.
class DriverTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false, false);
        // Both values are static and outlast a case: without this, a result left by an earlier
        // case could pass for this one's.
        StarterRunnerAnalytics::Reset();
        GameTimeManager::ValidatedStartUtcDateTime = {};
    }
    std::unique_ptr<Driver> Make(bool serveTime) {
        DriverOptions options;
        options.ContentFolders = {{::test::SourceFolder() + "/tests/fixtures/shell/clock"}};
        // The callback has to have filled `step` by the time Start returns, since Run is called on
        // it straight after. It captures the fixture, which outlives the driver that each test
        // keeps as a local.
        options.Start = [this](const std::string&) {
            engine::SceneManager::Create("Starter", engine::LoadMode::Single);
            engine::Entity& entity =
                engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/TimeStep"));
            step = entity.GetComponent<InternetTimeRunner>().Get();
            page = entity.Find("Page");
        };
        options.ServeTime = serveTime;
        auto driver = std::make_unique<Driver>(options);
        driver->Start();
        step->Run([this] { ++completions; });
        return driver;
    }

    // Plain pointers that own nothing, null until the start callback in Make sets them.
    InternetTimeRunner* step = nullptr;
    engine::Entity* page = nullptr;
    int completions = 0;
};

TEST_F(DriverTimeTest, TheGameTakesItsTimeFromTheDriversClockOnLoopback) {
    auto driver = Make(true);
    // Stops at the first completion; the cap of 60 frames makes a step that never completes fail
    // the assertion below instead of looping for ever.
    for (int frame = 0; frame < 60 && completions == 0; ++frame)
        driver->Host().Step();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(driver->TimeRequests(), 1);
    EXPECT_EQ(StarterRunnerAnalytics::SyncInternetResult, SyncResult::Success);
    // The answer is the stepped clock of a frame or two ago, and the game clock runs on with it.
    const double behind = (driver->Host().UtcNow() - GameTimeManager::UtcNow()).TotalSeconds();
    EXPECT_GE(behind, 0.0);
    EXPECT_LT(behind, 0.1);
    // Ten stepped seconds must move both clocks alike. A game clock that ran on the machine's own
    // time would fall about ten seconds further behind.
    driver->Host().Advance(10.0);
    EXPECT_NEAR((driver->Host().UtcNow() - GameTimeManager::UtcNow()).TotalSeconds(), behind, 1e-3);
}

TEST_F(DriverTimeTest, ASilentTimeServiceRunsTheGameIntoItsTimeOut) {
    auto driver = Make(false);
    // Half a second past the step's own limit, taken from its constant so that the test follows a
    // changed limit.
    driver->Host().Advance(InternetTimeRunner::TimeoutMilliseconds / 1000.0 + 0.5);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(page->ActiveSelf()) << "the retry page is up";
    // Shows that the step did ask, so the silence is what ran it into the time-out; how often it
    // asks is left open.
    EXPECT_GE(driver->TimeRequests(), 1);
    EXPECT_EQ(StarterRunnerAnalytics::SyncInternetResult, SyncResult::FailedBecauseOfException);
}

TEST_F(DriverTimeTest, TheClocksStandStillWhileAWebRequestIsUnderWay) {
    httplib::Server server;
    // Sleeps in real time on the server's side. Were the stepped clock to run on meanwhile, 300 ms
    // would come to 18 frames at 60 a second.
    server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        response.set_content("late", "text/plain");
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    auto driver = Make(true);
    std::string body;
    engine::Network::Main().Http.Send({.Url = "http://127.0.0.1:" + std::to_string(port) + "/slow"},
                                      [&](const engine::HttpResponse& response) { body = response.Body; });
    const double sent = driver->Host().RealTime();
    // `body` stays empty until the answer's callback fills it, which ends the loop.
    for (int frame = 0; frame < 600 && body.empty(); ++frame)
        driver->Host().Step();
    EXPECT_EQ(body, "late");
    // Two frames of stepped time are allowed, with half a frame of slack: 2.5 / 60 is about 0.042
    // s, far below the 0.3 s the answer takes.
    EXPECT_LE(driver->Host().RealTime() - sent, 2.5 / 60.0) << "the 300 ms of the answer took no stepped time";
    server.stop();
    thread.join();
}

// A script places its first start by the wall clock of the zone the game sees, and only before the game starts.
TEST(DriverStartAtTest, TheFirstStartTakesTheLocalTimeAskedForAndALaterOneIsRefused) {
    engine::Log::SetEcho(false, false);
    engine::Clock::SetZone(engine::TimeZone::Fixed(engine::TimeSpan::FromHours(9)));
    DriverOptions options;
    options.Start = [](const std::string&) { engine::SceneManager::Create("Empty", engine::LoadMode::Single); };
    Driver driver(options);
    EXPECT_TRUE(driver.RunText("start-at 2027-03-10T03:30\n", "start.play", "")) << driver.Failure();
    // 03:30 on 10 March in a zone nine hours ahead is 18:30 UTC on 9 March, so the date changes
    // too.
    EXPECT_EQ(driver.Host().UtcNow(), engine::DateTime(2027, 3, 9, 18, 30, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_FALSE(driver.RunText("start-at soon\n", "start.play", ""));
    EXPECT_NE(driver.Failure().find("'soon' is not a date"), std::string::npos) << driver.Failure();
    // The same start time was accepted above: here the wait before it is what gets it refused.
    EXPECT_FALSE(driver.RunText("wait 1\nstart-at 2027-03-10T03:30\n", "start.play", ""));
    EXPECT_NE(driver.Failure().find("before the game starts"), std::string::npos) << driver.Failure();
    // The zone outlives this test, so the fixed one is dropped for the cases after it. The checks
    // above are EXPECTs, which let this line run even when one fails.
    engine::Clock::SetZone(std::nullopt);
}

} // namespace
} // namespace play::test
