/*
 * Opens the session and country panels from their templates, presses their Ask button and reads
 * the text they leave in Result. Session time comes from the frames the test runs and ends up in
 * StoredPrefs, while the country code comes from a loopback web server named in TestModeSettings.
 * Both sources are shared state, so sessions are reset before each test and the settings after it.
 */
#include "../clock/TimeServers.h"
#include "../rating/ShellPageFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/qa/TestModeSettings.h"
#include "shell/region/CountryCodeTest.h"
#include "shell/session/SessionManager.h"
#include "shell/session/SessionTest.h"

namespace JX::Shell::PageTest {
namespace {

/// The testers' panels of the session figures and of the country, made from their templates.
class DiagnosticPanelsTest : public ShellPageFixture {
protected:
    void SetUp() override {
        ShellPageFixture::SetUp();
        SessionManager::Reset();
    }
    void TearDown() override {
        TestModeSettings::Current() = {};
        ShellPageFixture::TearDown();
    }
    engine::Entity& Open(const std::string& path) {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path));
    }
    static std::string Result(engine::Entity& panel) {
        return panel.Find("Panel/Result")->GetComponent<engine::Text>()->Value();
    }
    static void Ask(engine::Entity& panel) { panel.Find("Panel/Ask")->GetComponent<engine::Button>()->Press(); }
};

TEST_F(DiagnosticPanelsTest, TheSessionPanelStartsASessionShowsItsFiguresAndEndsItWhenItGoes) {
    engine::Entity& panel = Open("templates/qa/SessionTest");
    EXPECT_EQ(SessionManager::SessionsCount(), 1);
    // Ten frames of 6.5 seconds make 65 seconds, shown below as 00:01:05.
    Frames(10, 6.5);
    Ask(panel);
    EXPECT_EQ(Result(panel),
              "Session count: 1\nSession time: 00:01:05\nTotal play time: 00:01:05\nIs first session: True");
    // It goes at the end of the next frame, a tenth of a second later, and stores the session then.
    engine::Runtime::Destroy(panel);
    // Destroy only marks the panel, so nothing is stored yet. The next frame adds its 0.1 seconds
    // to the 65 and the stored total becomes 65.1.
    EXPECT_FALSE(StoredPrefs::Store().HasKey(SessionManager::TotalPlayTimeKey));
    Frames(1);
    EXPECT_EQ(StoredPrefs::Store().GetString(SessionManager::TotalPlayTimeKey), "65.1");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DiagnosticPanelsTest, TheCountryPanelShowsTheCodeTheServiceGave) {
    ClockTest::WebServer web;
    web.Answer("json", {200, R"({"countryCode":"NZ"})"});
    TestModeSettings::Current().GeolocationAddress = web.Url("json");
    engine::Entity& panel = Open("templates/qa/CountryCodeTest");
    Ask(panel);
    // The reply arrives during some later frame, so frames are run until the result text is no
    // longer empty.
    EXPECT_TRUE(ClockTest::FramesUntil([&] { return !Result(panel).empty(); }));
    EXPECT_EQ(Result(panel), "country code: NZ");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace JX::Shell::PageTest
