/*
 * Plays the game up to the farm with scripted input, then checks the settings page through what is
 * on screen, what the live settings hold and what the preference store contains. The fixture gives
 * every test its own driver; scripts and direct calls both go through that driver's host, so time
 * passes only when a script waits or the host is stepped. Widgets are addressed by paths below the
 * page's own path. The live settings and the store are read separately, because a switch changes
 * the first at once and the second only on a save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameOptions.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/host/SteppedHost.h"
#include "engine/locale/Languages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "play/Driver.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/base/GameSettings.h"
#include "shell/base/StoredPrefs.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/mainui/MainUI.h"
#include "shell/settings/UIGameSettingsPanel.h"
#include "support/SourceFolder.h"

namespace JX::Shell {
namespace {

/// The settings page over the real farm, touched as a player would.
class SettingsPageTest : public ::testing::Test {
protected:
    // The listener is added last, after the farm is reached, so UI_Enter lines logged on the way
    // there are not in the count. The fixed seed gives each run the same start.
    void SetUp() override {
        engine::Log::SetEcho(false, false);
        play::DriverOptions options;
        options.Seed = 1;
        options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
        driver = std::make_unique<play::Driver>(options);
        ASSERT_TRUE(Play("to-farm\nwait 3s")) << driver->Failure();
        _listener = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (std::string_view(m.text).find("UI_Enter") != std::string_view::npos) ++uiEnters;
        });
    }
    // The listener captures this fixture, so it goes before the driver: lines logged while the
    // game shuts down no longer reach the counter.
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        driver.reset();
        engine::Log::SetEcho(false, true);
    }

    bool Play(const std::string& script) { return driver->RunText(script, "settings.play", ::test::SourceFolder()); }
    // The page is opened by a direct call, not by a script, so no time passes by itself; the two
    // steps let the game run before a test reads the page.
    void Open() {
        MainUI::ShowUIGameSettingsPanel();
        driver->Host().Step(2);
    }
    // Where the main UI placed the page.
    static std::string Page() { return UIGameSettingsPanel::Instance()->GetEntity().Path(); }
    // Takes a path relative to the page: Tap("Panel/Close") taps that widget and lets half a
    // second pass. False means the script failed, and driver->Failure() then says why.
    bool Tap(const std::string& path) { return Play("tap " + Page() + "/" + path + "\nwait 0.5s"); }
    // Returns the first match among the loaded scenes. A path found in none of them throws, so a
    // renamed widget fails the test with its path instead of ending in a null reference.
    static engine::Entity& Find(const std::string& path) {
        for (engine::Scene* scene : engine::SceneManager::Loaded())
            if (engine::Entity* entity = scene->Find(path)) return *entity;
        throw std::runtime_error("no " + path);
    }
    static std::string Title() { return Find(Page() + "/Panel/Title/Label").GetComponent<engine::Text>()->Value(); }
    static bool MusicSwitchOn() { return Find(Page() + "/Panel/MusicSwitch").GetComponent<engine::Toggle>()->IsOn(); }
    // Pictures for a person to look at, when the run asks for them.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("GORB_SHOTS"))
            driver->Host().Screenshot(std::filesystem::path(folder) / name);
    }
    // The panel and every text of the page lie on the screen.
    static void ExpectPageFits() {
        // The cast is to a reference, so an entity without a RectTransform throws here and does
        // not pass unnoticed.
        engine::Rect panel = dynamic_cast<engine::RectTransform&>(Find(Page() + "/Panel").GetTransform()).WorldRect();
        // Read at each call, so the check follows the latest Resize.
        engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()),
                            static_cast<float>(engine::Screen::Height())};
        // Two opposite corners are enough: a rectangle with both inside the screen lies inside it
        // as a whole.
        EXPECT_TRUE(screen.Contains(panel.Min()) && screen.Contains(panel.Max()));
        for (const engine::Ref<engine::Text>& text : Find(Page()).GetComponentsInChildren<engine::Text>()) {
            engine::Rect box = dynamic_cast<engine::RectTransform&>(text->GetTransform()).WorldRect();
            EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max())) << text->GetEntity().Path();
        }
    }

    std::unique_ptr<play::Driver> driver;
    int uiEnters = 0;

private:
    int _listener = 0;
};

TEST_F(SettingsPageTest, MusicOffActsAtOnceAndIsStoredOnlyAtTheNextSavePoint) {
    Open();
    ASSERT_TRUE(MusicSwitchOn());
    // The stored text before the tap, to be compared as a whole afterwards.
    std::string stored = StoredPrefs::Store().GetString(GameSettings::GameSettingsKey);

    ASSERT_TRUE(Tap("Panel/MusicSwitch")) << driver->Failure();
    EXPECT_FALSE(GameSettings::UserData().MusicEnable);
    // Switching music off shows in the mixer as the lowest volume.
    EXPECT_FLOAT_EQ(GameAudioLut::AudioMixer()->Get(GameAudioLut::MusicVolume), GameAudioLut::MinVolume);
    EXPECT_TRUE(GameSettings::UserData().SoundEnable) << "the sound switch is its own";
    EXPECT_EQ(StoredPrefs::Store().GetString(GameSettings::GameSettingsKey), stored);

    ASSERT_TRUE(Play("key Escape\nwait 1s")) << driver->Failure();
    EXPECT_FALSE(Find(Page()).ActiveInHierarchy());
    // Nothing has been saved yet, so the switch can only show the choice held in memory.
    Open();
    EXPECT_FALSE(MusicSwitchOn()) << "reopened in the same scene";

    ASSERT_TRUE(Tap("Panel/NotificationSwitch")) << driver->Failure();
    EXPECT_FALSE(GameSettings::UserData().LocalNotification);
    // The explicit save stands for the save point; only after it may the earlier music choice
    // appear in the stored text.
    GameSettings::Save();
    EXPECT_NE(StoredPrefs::Store().GetString(GameSettings::GameSettingsKey).find("\"MusicEnable\":false"),
              std::string::npos);
}

TEST_F(SettingsPageTest, EachShowingCountsOneVisitOfTheSettings) {
    Open();
    EXPECT_EQ(uiEnters, 1);
    // The page is closed in between, so the second Open is a new showing and takes the count from
    // 1 to 2.
    ASSERT_TRUE(Tap("Panel/Close")) << driver->Failure();
    Open();
    EXPECT_EQ(uiEnters, 2);
}

// The account page lies over the settings. The first Escape must hide that page alone, which is
// why the settings are expected to be still visible before the second one.
TEST_F(SettingsPageTest, EscapeClosesStackedPagesTopFirst) {
    ASSERT_TRUE(Play(R"(
open settings
wait 0.5s
open account
wait 1s
expect visible MainUI/UIAccountCenter/Panel
key Escape
wait 1.2s
expect hidden MainUI/UIAccountCenter/Panel
expect visible MainUI/UIGameSettingsPanel/Panel
key Escape
wait 1.2s
expect hidden MainUI/UIGameSettingsPanel/Panel
)")) << driver->Failure();
}

TEST_F(SettingsPageTest, PickingALanguageSwitchesTheTextsAndIsKeptForTheNextStart) {
    Open();
    EXPECT_EQ(Title(), "Settings");
    ExpectPageFits();
    Shot("settings-en-16x9.png");

    ASSERT_TRUE(Tap("Panel/Language/Dropdown")) << driver->Failure();
    Shot("settings-en-list-16x9.png");
    // The entry is named by its caption, not by a path.
    ASSERT_TRUE(Play("tap \"简体中文\"\nwait 0.5s")) << driver->Failure();
    EXPECT_EQ(engine::Languages::Active().Current(), "zh-Hans");
    EXPECT_EQ(GameSettings::UserData().UserSelectedLanguage, "zh-Hans");
    EXPECT_EQ(LocalizationManager::GetLocalizedStr("Settings.Title"), "设置") << "the next lookup reads the new table";
    EXPECT_EQ(Title(), "设置");

    // The restart drops what the running game held, so the language can only come back from what
    // was kept.
    ASSERT_TRUE(Play("restart\nto-farm\nwait 3s")) << driver->Failure();
    EXPECT_EQ(engine::Languages::Active().Current(), "zh-Hans");
    Open();
    EXPECT_EQ(Title(), "设置");
    ExpectPageFits();
    Shot("settings-zh-16x9.png");

    // 960 by 720 is 4:3, narrower than the first pictures; 1600 by 720 below is 20:9, wider than
    // them.
    driver->Host().Resize(960, 720);
    driver->Host().Step(2);
    ExpectPageFits();
    Shot("settings-zh-4x3.png");
    driver->Host().Resize(1600, 720);
    driver->Host().Step(2);
    ExpectPageFits();
    Shot("settings-zh-20x9.png");
    // A tall screen scales the main canvas up; the page takes that scale once.
    driver->Host().Resize(1920, 1080);
    driver->Host().Step(2);
    ExpectPageFits();
    driver->Host().Resize(960, 720);
    driver->Host().Step(2);
    // The && keeps the second script from running when the list did not open, so Failure() still
    // tells of the first problem.
    ASSERT_TRUE(Tap("Panel/Language/Dropdown") && Play("tap \"English\"\nwait 0.5s")) << driver->Failure();
    EXPECT_EQ(Title(), "Settings");
    ExpectPageFits();
    Shot("settings-en-4x3.png");
}

} // namespace
} // namespace JX::Shell
