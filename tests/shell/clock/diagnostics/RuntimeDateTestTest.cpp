/*
 * Presses the date panel's button twice against a loopback web server: once with a site that
 * answers, once with none. The injected UTC source fixes the device's time, so the text can be
 * compared whole. The site list is replaced between the presses, and each press must work from the
 * list as it then stands.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/helpers/DateTimeExtension.h"
#include "shell/clock/ClockInjection.h"
#include "shell/clock/TimeServers.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "support/SourceFolder.h"

namespace JX::Shell::ClockTest {
namespace {

TEST(RuntimeDateTest, TheButtonShowsTheSitesTimeBesideTheDevicesAndLeavesTheTextWhenNoneAnswers) {
    engine::Runtime::Reset();
    engine::Log::SetEcho(false, false);
    engine::Content::UnmountAll();
    engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/shell/clock");
    engine::InstallContentLayer();
    engine::SceneManager::Create("Tests", engine::LoadMode::Single);
    const engine::DateTime device(2023, 5, 6, 7, 8, 9, 0, engine::DateTimeKind::Utc);
    InjectClocks([&] { return device; }, {});
    WebServer web;
    web.Answer("site", {.Headers = {{"Date", "Fri, 01 Mar 2024 00:00:00 GMT"}}});
    // The closed port comes first, so the time must come from the second site.
    InternetTimeSettings::Current().DiagnosticSites = {"http://127.0.0.1:9/", web.Url("site")};

    engine::Entity& panel = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/DatePanel"));
    engine::Button& ask = *panel.Find("Ask")->GetComponent<engine::Button>();
    engine::Text& result = *panel.Find("Result")->GetComponent<engine::Text>();
    ask.Press();
    // The device's clock in its own zone, in the form of saved dates.
    const std::string expected = "UTC: 2024-03-01 00:00:00 \n Local: " +
                                 QVCommon::DateTimeExtension::ToFormatString(device.ToLocalTime(DeviceZone()));
    EXPECT_TRUE(FramesUntil([&] { return result.Value() != "not asked"; }));
    EXPECT_EQ(result.Value(), expected);

    result.SetText("kept");
    InternetTimeSettings::Current().DiagnosticSites = {"http://127.0.0.1:9/"};
    ask.Press();
    // There is no change to wait for here, so a fixed half second of game time passes (30 frames
    // of 1/60 s).
    for (int frame = 0; frame < 30; ++frame)
        engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_EQ(result.Value(), "kept");

    // The injected function refers to the local device, so the clocks go back before that variable
    // leaves scope.
    InjectClocks({}, {});
    InternetTimeSettings::Current() = {};
    engine::Runtime::Reset();
    engine::Content::UnmountAll();
}

} // namespace
} // namespace JX::Shell::ClockTest
