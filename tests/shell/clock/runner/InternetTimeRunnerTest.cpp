/*
 * Runs the start-up time step from its template against loopback servers and checks what it leaves
 * behind: the game clock's anchor, the analytics result, the retry page and the completion count.
 * The fixture owns both the device clock and the real time, so a test moves time by assigning to a
 * field. Frames drive the step and serve the SNTP server on the same thread. Settings go in before
 * Run, since the step is created from them, and most checks follow a wait for completion or for
 * the page.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Button.h"
#include "framework/kernel/Lg.h"
#include "shell/clock/ClockInjection.h"
#include "shell/clock/TimeServers.h"
#include "shell/clock/runner/InternetTimeRunner.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/startup/StarterRunnerAnalytics.h"
#include "support/SourceFolder.h"

namespace JX::Shell::ClockTest {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

const DateTime Network(2024, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc);
// The device is a year behind the network.
const DateTime Device(2023, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc);

// The settings, switches, anchor and analytics are static and outlive a test, so SetUp puts each
// one it relies on into a known state.
class InternetTimeRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/shell/clock");
        engine::InstallContentLayer();
        engine::SceneManager::Create("Starter", engine::LoadMode::Single);
        engine::NetworkReachability::Set(engine::Reachability::ViaLocalArea);
        StarterRunnerAnalytics::Reset();
        GameTimeManager::ValidatedStartUtcDateTime = {};
        GameTimeManager::UseNtpTime = true;
        InternetTimeSwitches::UseNTP = InternetTimeSwitches::UseHttps = true;
        InternetTimeSettings::Current() = {};
        // The port is set after the settings are replaced; the other way round, the assignment
        // above would wipe it out.
        InternetTimeSettings::Current().NtpPort = sntp.Port();
        // Both functions read the fixture's fields at each call, so a later change to device or
        // realTime takes effect at once.
        InjectClocks([this] { return device; }, [this] { return realTime; });
    }
    void TearDown() override {
        // The injected functions hold a pointer to this fixture and must be gone before it is
        // destroyed.
        InjectClocks({}, {});
        engine::NetworkReachability::Set(engine::Reachability::ViaLocalArea);
        InternetTimeSettings::Current() = {};
        GameTimeManager::ValidatedStartUtcDateTime = {};
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    // The step, made with the settings as they stand, and run.
    InternetTimeRunner& Run() {
        engine::Entity& entity = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/TimeStep"));
        step = entity.GetComponent<InternetTimeRunner>().Get();
        page = entity.Find("Page");
        retry = page->Find("Retry")->GetComponent<engine::Button>().Get();
        // Completions are counted rather than flagged, so a step that finished twice would show.
        step->Run([this] { ++completions; });
        return *step;
    }
    bool PageShown() const { return page->ActiveSelf(); }
    // Frames until the step is done or the page is up.
    bool Settle() {
        // This also ends when the page comes up, so a test must check which of the two happened.
        return FramesUntil([&] { return completions > 0 || PageShown(); }, &sntp);
    }

    SntpServer sntp;
    WebServer web;
    DateTime device = Device;
    // Seconds on the injected real-time clock; it stands still until a test changes it.
    double realTime = 0.0;
    InternetTimeRunner* step = nullptr;
    engine::Entity* page = nullptr;
    engine::Button* retry = nullptr;
    int completions = 0;
};

TEST_F(InternetTimeRunnerTest, AnAnswerAnchorsTheClockAndMovingTheDeviceClockMovesNoGameTime) {
    sntp.Reply = NtpReplyFor(Network);
    InternetTimeSettings::Current().NtpServers = {"127.0.0.1"};
    // SetUp left the anchor at the default date, which lies in year 1, and real time is still 0.
    EXPECT_EQ(GameTimeManager::ValidatedUtcNow().Year(), 1) << "no anchor before the step";
    realTime = 10.0;
    Run();
    // The answer comes 2.999 s into the attempt, 12.999 s after the start.
    realTime = 12.999;
    ASSERT_TRUE(Settle());
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(StarterRunnerAnalytics::SyncInternetResult, SyncResult::Success);
    // 12.999 - 10 = 2.999 s, reported in whole seconds with the rest cut off.
    EXPECT_EQ(StarterRunnerAnalytics::SyncInternetTimeCost, 2);
    // The anchor is the UTC moment at which real time was 0: midnight on 1 March less 12.999 s is
    // 23:59:47.001 on 29 February. Adding the current real time to it gives the game's time.
    EXPECT_EQ(GameTimeManager::ValidatedStartUtcDateTime, Network - TimeSpan::FromSeconds(12.999));
    EXPECT_EQ(GameTimeManager::UtcNow(), Network);

    // Only the device clock jumps here; real time stays at 12.999, so the game's time must stay at
    // midnight.
    device += TimeSpan::FromDays(1);
    EXPECT_EQ(GameTimeManager::UtcNow(), Network);
    EXPECT_EQ(GameTimeManager::Now(), Network.ToLocalTime(DeviceZone()));
    // Real time is now 72.999 s, and the anchor plus that is 00:01:00.
    realTime += 60.0;
    EXPECT_EQ(GameTimeManager::UtcNow(), Network + TimeSpan::FromMinutes(1));

    // The QA switch hands the game the device's clock.
    GameTimeManager::UseNtpTime = false;
    EXPECT_EQ(GameTimeManager::UtcNow(), device);
    // TearDown does not restore this switch, so the test does.
    GameTimeManager::UseNtpTime = true;
}

TEST_F(InternetTimeRunnerTest, WithNoSourceAnsweringTheRetryPageShowsOnceThenTheDeviceClockServes) {
    // The machine has no internet: nothing answers, though the device reports itself reachable.
    InternetTimeSettings::Current().JsonTimeServices = {"http://127.0.0.1:9/time"};
    Run();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(completions, 0);
    // The first failure only brings up the page; no result is recorded until the retry has ended
    // too.
    EXPECT_EQ(StarterRunnerAnalytics::SyncInternetResult, SyncResult::None);

    retry->Press();
    EXPECT_FALSE(PageShown()) << "the page is down while the attempt runs";
    EXPECT_FALSE(retry->IsInteractable());
    realTime = 4.0;
    // This waits for completion alone, because Settle would also stop if the page came back.
    ASSERT_TRUE(FramesUntil([&] { return completions > 0; }));
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(StarterRunnerAnalytics::SyncInternetResult, SyncResult::FailedAndUseLocalUtcTime);
    // Real time stands at 4 s, yet the result is exactly the device's time: those seconds must not
    // be added on top of it.
    EXPECT_EQ(GameTimeManager::UtcNow(), Device);
    retry->Press();
    EXPECT_EQ(completions, 1) << "a tap after the end starts nothing";
}

TEST_F(InternetTimeRunnerTest, StartingOfflineWaitsForATapWhileOnline) {
    sntp.Reply = NtpReplyFor(Network);
    InternetTimeSettings::Current().NtpServers = {"127.0.0.1"};
    engine::NetworkReachability::Set(engine::Reachability::NotReachable);
    Run();
    EXPECT_TRUE(PageShown());
    engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_EQ(sntp.Requests, 0) << "no attempt while offline";

    // A tap offline keeps the page and rests the button for a second of game time.
    retry->Press();
    EXPECT_TRUE(PageShown());
    EXPECT_FALSE(retry->IsInteractable());
    // 62 frames of 1/60 s make about 1.03 s, just past the button's rest.
    for (int frame = 0; frame < 62; ++frame)
        engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_TRUE(retry->IsInteractable());
    EXPECT_EQ(sntp.Requests, 0);

    // A different kind of connection from the one in SetUp, so a carrier link must count as online
    // too.
    engine::NetworkReachability::Set(engine::Reachability::ViaCarrier);
    retry->Press();
    ASSERT_TRUE(FramesUntil([&] { return completions > 0; }, &sntp));
    EXPECT_EQ(StarterRunnerAnalytics::SyncInternetResult, SyncResult::Success);
    EXPECT_EQ(GameTimeManager::UtcNow(), Network);
}

// Real time stays at 0 throughout, so the time-out has to come from the frames: about 420 of them
// for 7 s, which fits well within the 10 s wall limit of the wait.
TEST_F(InternetTimeRunnerTest, ASilentServerTimesOutAsAnExceptionalFailure) {
    InternetTimeSettings::Current().NtpServers = {"127.0.0.1"};
    Run();
    // 7 s of frames pass with no answer.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown());
    // Unlike sources that fail outright, a time-out is recorded on the first attempt, while the
    // page is still up.
    EXPECT_EQ(StarterRunnerAnalytics::SyncInternetResult, SyncResult::FailedBecauseOfException);
    EXPECT_EQ(StarterRunnerAnalytics::SyncInternetTimeCost, 0) << "a time-out reports no cost";
    EXPECT_GE(sntp.Requests, 1);

    // The server wakes for the retry.
    sntp.Reply = NtpReplyFor(Network);
    retry->Press();
    ASSERT_TRUE(FramesUntil([&] { return completions > 0; }, &sntp));
    EXPECT_EQ(StarterRunnerAnalytics::SyncInternetResult, SyncResult::Success);
}

TEST_F(InternetTimeRunnerTest, TheSwitchesEmptyTheirListsForEveryAttempt) {
    web.Answer("json", {.Body = R"({"datetime": "2024-03-01T00:00:00Z"})"});
    InternetTimeSettings::Current().NtpServers = {"127.0.0.1"};
    InternetTimeSettings::Current().JsonTimeServices = {web.Url("json")};
    // The SNTP server stays listed but switched off, so the JSON service alone can complete the
    // step.
    InternetTimeSwitches::UseNTP = false;
    Run();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sntp.Requests, 0);
    // The step's own list is emptied, although the settings still name a server.
    EXPECT_TRUE(step->NtpServers().empty());
    InternetTimeSwitches::UseNTP = true;
}

} // namespace
} // namespace JX::Shell::ClockTest
