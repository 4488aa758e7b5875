/*
 * Checks the language picker and the checker that notices a change of language. The picker fills a
 * dropdown with the installed languages; a pick goes to the active language, to the user settings
 * and to ShouldCacheNewTable. Both tests start from three small tables built in code and from
 * settings without a stored choice. The settings and the flag are static, so SetUp and TearDown
 * both put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/ui/Dropdown.h"
#include "shell/base/GameSettings.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/settings/SelectedLocalChangeChecker.h"
#include "support/SourceFolder.h"

namespace JX::Shell {
namespace {

/// Three languages, each table naming itself, and the picker on its own.
class LocalePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entities and mounts from earlier tests go first; then come the content folder, the
        // content layer and a scene for the picker to live in.
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/shell");
        engine::InstallContentLayer();
        engine::SceneManager::Create("Home", engine::LoadMode::Single);
        std::vector<std::string> codes{"en", "fr", "zh-Hans"};
        // Called with a language code to supply its table. For "fr" it returns fr.json with the
        // name Français and no strings, so the name alone tells the tables apart.
        engine::Languages::Install(engine::Localization::Load(codes, [](std::string_view code) {
            std::string name = code == "en" ? "English" : code == "fr" ? "Français" : "简体中文";
            return engine::Localization::Source{std::string(code) + ".json",
                                                R"({"name": ")" + name + R"(", "font": "Quicksand", "strings": {}})"};
        }));
        GameSettings::SetUserData({});
        LocalizationManager::ShouldCacheNewTable = false;
    }
    void TearDown() override {
        GameSettings::SetUserData({});
        LocalizationManager::ShouldCacheNewTable = false;
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    static engine::Dropdown& MakePicker() {
        engine::Entity& entity =
            engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/LocalePicker"));
        // One frame passes before the dropdown is handed out, so the picker has had its chance to
        // fill it.
        engine::Runtime::Frame(1.0 / 60.0);
        return *entity.GetComponent<engine::Dropdown>();
    }
    static const std::string& Selected() { return engine::Languages::Active().Current(); }
};

TEST_F(LocalePickerTest, ListsEveryLanguageOnTheSelectedOneAndPickingAnotherSwitchesAndStoresIt) {
    // Selected before the picker exists, so it has to read the current language. French is second
    // in the installed order, hence the value 1 below.
    engine::Languages::Active().Select("fr");
    engine::Dropdown& dropdown = MakePicker();
    EXPECT_EQ(dropdown.Options(), (std::vector<std::string>{"English", "Français", "简体中文"}));
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_FALSE(LocalizationManager::ShouldCacheNewTable) << "showing the list changes nothing";
    EXPECT_TRUE(GameSettings::UserData().UserSelectedLanguage.empty());

    // Index 2 is the third installed language. What gets stored is its code, not the name shown in
    // the list.
    dropdown.SetValue(2);
    EXPECT_EQ(Selected(), "zh-Hans");
    EXPECT_EQ(GameSettings::UserData().UserSelectedLanguage, "zh-Hans") << "stored by its code";
    EXPECT_TRUE(LocalizationManager::ShouldCacheNewTable);
}

TEST_F(LocalePickerTest, ACheckerSeesAChangeOfLanguageAndNoneAfterSwitchingBack) {
    SelectedLocalChangeChecker checker;
    EXPECT_TRUE(checker.HasChanged()) << "never marked";
    checker.MarkLocal();
    EXPECT_FALSE(checker.HasChanged());

    // The checker compares with the marked language and does not count switches: going from "en"
    // to "zh-Hans" reads as changed, and returning to "en" as unchanged.
    engine::Languages::Active().Select("zh-Hans");
    EXPECT_TRUE(checker.HasChanged());
    engine::Languages::Active().Select("en");
    EXPECT_FALSE(checker.HasChanged());
}

} // namespace
} // namespace JX::Shell
