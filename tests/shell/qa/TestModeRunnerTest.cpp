#include "shell/qa/TestModeRunner.h"
#include <chrono>
#include <thread>

#include "../clock/TimeServers.h"
#include "../rating/ShellPageFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "shell/qa/InGameConsoleManager.h"
#include "shell/qa/TestModeManager.h"
#include "shell/qa/TestModeSettings.h"
#include "shell/services/ads/AdmobConfig.h"
#include "shell/services/hub/HubServiceLut.h"

namespace JX::Shell::PageTest {
namespace {

/// The QA step with a bare page of its switches, and a loopback test server that answers with the marker.
class TestModeRunnerTest : public ShellPageFixture {
protected:
    void SetUp() override {
        ShellPageFixture::SetUp();
        ::test::MountGameContent({"/tests/fixtures/shell/qa"});
        TestModeSettings::Current() = {};
        TestModeSettings::Current().Marker = "gorb-qa-marker-0001";
        web.Answer("qa", {200, "gorb-qa-marker-0001"});
        TestModeSettings::Current().ServerAddress = web.Url("qa");
    }
    void TearDown() override {
        InGameConsoleManager::ToggleConsole(false);
        TestModeSettings::Current() = {};
        TestModeManager::IgnoreGuide = false;
        AdmobConfig::Instance().IsAdsTestMode = false;
        HubServiceLut::Instance().SetIsChineseRegion(false);
        ShellPageFixture::TearDown();
    }
    TestModeRunner& Make() {
        step = &engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/QaStep"));
        return *step->Find("Step")->GetComponent<TestModeRunner>();
    }
    engine::Toggle& Switch(const std::string& name) {
        return *step->Find("QaPage/" + name)->GetComponent<engine::Toggle>();
    }
    // Runs the step and frames until it shows its page or ends. The frames are short, so that the server's 0.2 s
    // of frame time last two seconds of a busy machine's wall time.
    void Run(TestModeRunner& runner) {
        runner.Run([this] { ++completions; });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!runner.IsShown() && completions == 0 && std::chrono::steady_clock::now() < end) {
            engine::Runtime::Frame(0.0001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ClockTest::WebServer web;
    engine::Entity* step = nullptr;
    int completions = 0;
};

TEST_F(TestModeRunnerTest, OnTheTestersNetworkThePageShowsUntilItsStartButton) {
    TestModeRunner& runner = Make();
    Switch("Console").SetIsOnWithoutNotify(true);
    Run(runner);
    ASSERT_TRUE(runner.IsShown());
    EXPECT_EQ(completions, 0);
    // A console switched on in the scene comes on with the page.
    EXPECT_TRUE(InGameConsoleManager::HasInstance());

    step->Find("QaPage/Start")->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(runner.IsShown());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TestModeRunnerTest, AnyOtherAnswerEndsTheStepWithoutThePage) {
    for (const ClockTest::WebAnswer& answer :
         {ClockTest::WebAnswer{200, "a router's page"}, ClockTest::WebAnswer{404, "gorb-qa-marker-0001"}}) {
        web.Answer("qa", answer);
        completions = 0;
        TestModeRunner& runner = Make();
        Run(runner);
        EXPECT_FALSE(runner.IsShown()) << answer.Body;
        EXPECT_EQ(completions, 1) << answer.Body;
        engine::Runtime::Destroy(*step);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TestModeRunnerTest, TheSwitchesShowWhereTheyStandAndActAtOnce) {
    AdmobConfig::Instance().IsAdsTestMode = true;
    HubServiceLut::Instance().SetIsChineseRegion(true);
    GameTimeManager::UseNtpTime = false;
    TestModeRunner& runner = Make();
    Frames(1);
    // Shown without acting: the settings they show stay as they were.
    EXPECT_TRUE(Switch("AdTestMode").IsOn());
    EXPECT_TRUE(Switch("ChineseRegion").IsOn());
    EXPECT_FALSE(Switch("NtpTime").IsOn());
    EXPECT_TRUE(AdmobConfig::Instance().IsAdsTestMode);
    EXPECT_TRUE(HubServiceLut::Instance().IsChineseRegion());

    Switch("AdTestMode").SetIsOn(false);
    Switch("ChineseRegion").SetIsOn(false);
    Switch("IgnoreGuide").SetIsOn(true);
    EXPECT_FALSE(AdmobConfig::Instance().IsAdsTestMode);
    EXPECT_FALSE(HubServiceLut::Instance().IsChineseRegion());
    EXPECT_TRUE(TestModeManager::IgnoreGuide);

    // Without network time the game clock is the device's, even far from the validated start.
    GameTimeManager::ValidatedStartUtcDateTime = utc - engine::TimeSpan::FromDays(400);
    Switch("NtpTime").SetIsOn(true);
    EXPECT_TRUE(GameTimeManager::UseNtpTime);
    EXPECT_NE(GameTimeManager::UtcNow(), utc);
    Switch("NtpTime").SetIsOn(false);
    EXPECT_EQ(GameTimeManager::UtcNow(), utc);
    Frames(3);
    EXPECT_EQ(GameTimeManager::UtcNow(), utc);

    Switch("Fps").SetIsOn(true);
    ASSERT_TRUE(runner.FpsMonitor());
    engine::Ref<engine::Entity> monitor(runner.FpsMonitor());
    Switch("Fps").SetIsOn(false);
    Frames(1);
    EXPECT_FALSE(monitor);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace JX::Shell::PageTest
