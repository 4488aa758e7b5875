/*
 * Exercises the game's text lookup and the labels that show it, using two small string tables.
 * GetLocalizedStr reads from a cached table that is fetched again only when ShouldCacheNewTable is
 * set, while labels follow the active language by themselves. Init picks the language stored in
 * the user data. Each failed lookup tested here leaves an error line, which the fixture's log
 * listener records for the tests to find.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "shell/base/GameSettings.h"
#include "shell/locale/LocalStringExtension.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/locale/LocalizeTextValueHelper.h"
#include "support/SourceFolder.h"

namespace JX::Shell {
namespace {

namespace Languages = engine::Languages;

/// The fixture's two tables with English chosen for the device, and every line logged meanwhile.
class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/shell");
        engine::InstallContentLayer();
        const std::vector<std::string> codes = {"en", "zh-Hans"};
        Languages::LoadFromContent(codes);
        // Fresh user data drops any language that an earlier test stored.
        GameSettings::SetUserData({});
        // The flag and the cached table are static. Raising the flag makes the first lookup read
        // the tables mounted here and not those cached by an earlier test.
        LocalizationManager::ShouldCacheNewTable = true;
        _listener = engine::Log::AddListener(
            [this](const engine::LogMessage& message) { lines.emplace_back(message.level, message.text); });
    }
    void TearDown() override {
        // Removed first, since the listener writes into the fixture and the reset below may still
        // log.
        engine::Log::RemoveListener(_listener);
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    bool Logged(engine::LogLevel level, const std::string& text) const {
        // Level and text must both match exactly. The lines are kept for the whole test, so a
        // match may come from any earlier step.
        return std::find(lines.begin(), lines.end(), std::pair(level, text)) != lines.end();
    }
    // Only the LocalizedText is added here, yet Shown finds a Text on the same entity, so the
    // component must bring its own.
    static engine::LocalizedText& Label(const char* key) {
        engine::Entity& entity = engine::Entity::Create("Label");
        engine::LocalizedText& label = entity.AddComponent<engine::LocalizedText>();
        label.SetKey(key);
        return label;
    }
    static std::string Shown(const engine::LocalizedText& label) { return label.GetComponent<engine::Text>()->Value(); }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    int _listener = -1;
};

TEST_F(LocalizationManagerTest, AMissingKeyGivesTheMarkerAndAnErrorLineNamingIt) {
    EXPECT_EQ(LocalizationManager::GetLocalizedStr("Shop.Title"), "Shop");
    // A missing key does not throw or give an empty string: the marker with the key inside is
    // returned, so the gap is visible on screen.
    EXPECT_EQ(LocalizationManager::GetLocalizedStr("#PlantName_Kale"), "Miss #PlantName_Kale Localization");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Localization \"#PlantName_Kale\" cannot be found"));
}

TEST_F(LocalizationManagerTest, TheStoredLanguageIsChosenAtStartOnlyWhenATableHasExactlyThatName) {
    struct Case {
        const char* stored;
        const char* selected;
        engine::LogLevel level;
        std::string line;
    };
    // An empty name keeps the default with a debug line, an exact name is selected, and one that
    // differs only in case is refused with a warning just like a language without a table.
    const Case cases[] = {
        {"", "en", engine::LogLevel::Debug, "Use Default language = en"},
        {"zh-Hans", "zh-Hans", engine::LogLevel::Debug, "User selected Language = zh-Hans"},
        {"ZH-HANS", "en", engine::LogLevel::Warning, "User selected language not found: ZH-HANS"},
        {"fr", "en", engine::LogLevel::Warning, "User selected language not found: fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Goes back to English before each case. Without this, the zh-Hans chosen by the second
        // case would still be current in the third, which expects "en".
        Languages::Active().Select("en");
        GameSettings::UserData().UserSelectedLanguage = c.stored;
        bool completed = false;
        LocalizationManager::Init([&] { completed = true; });
        // The callback has run by the time Init returns, even when the stored language was
        // refused.
        EXPECT_TRUE(completed);
        EXPECT_EQ(Languages::Active().Current(), c.selected);
        EXPECT_TRUE(Logged(c.level, c.line));
    }
}

TEST_F(LocalizationManagerTest, TextsFollowANewLanguageOnceTheTableIsFlaggedForFetching) {
    EXPECT_EQ(LocalizationManager::GetLocalizedStr("Shop.Title"), "Shop");
    Languages::Active().Select("zh-Hans");
    EXPECT_EQ(LocalizationManager::GetLocalizedStr("Shop.Title"), "Shop") << "the cached table holds";
    LocalizationManager::ShouldCacheNewTable = true;
    EXPECT_EQ(LocalizationManager::GetLocalizedStr("Shop.Title"), "商店");
    // Fetching the table lowers the flag again, so each change of language needs it raised once
    // more.
    EXPECT_FALSE(LocalizationManager::ShouldCacheNewTable);
}

TEST_F(LocalizationManagerTest, VariablesSetOnALabelShowAtOnceAndAMissingOneIsNamed) {
    engine::LocalizedText& coins = Label("Shop.Coins");
    LocalStringExtension::SetInt(coins, "count", 12);
    EXPECT_EQ(Shown(coins), "You have 12 coins");
    engine::LocalizedText& price = Label("Shop.Price");
    LocalStringExtension::SetFloat(price, "price", 1.5f);
    EXPECT_EQ(Shown(price), "1.5 each");
    // The same variable is given a float and then a string; the later value replaces the earlier
    // one whatever its type.
    LocalStringExtension::SetString(price, "price", "free");
    EXPECT_EQ(Shown(price), "free each");

    Languages::Active().Select("zh-Hans");
    // The flag is not raised here. A label redraws on the language change itself and puts its
    // stored 12 into the new text.
    EXPECT_EQ(Shown(coins), "你有 12 个金币") << "the value stays through a change of language";

    LocalStringExtension::SetInt(coins, "left_time", 3);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Label: the text of \"Shop.Coins\" has no variable \"left_time\""));
}

TEST_F(LocalizationManagerTest, AValueHelperFeedsItsValueToTheLabelBesideIt) {
    engine::LocalizedText& label = Label("Plant.Worth");
    LocalizeTextValueHelper& helper = label.GetEntity().AddComponent<LocalizeTextValueHelper>();
    helper.SetValue("40");
    EXPECT_EQ(Shown(label), "Worth 40");
}

TEST_F(LocalizationManagerTest, AReferenceBindsALabelOnlyToTheGamesTable) {
    engine::LocalizedText& label = Label("Shop.Price");
    LocalizationManager::GetLocalizedStringFromTable("GameLocalization", "Shop.Title").BindTo(label);
    EXPECT_EQ(Shown(label), "Shop");
    LocalizationManager::GetLocalizedStringFromTable("Dialogues", "Shop.Coins").BindTo(label);
    // The refused bind leaves the key from the bind before it, so the label goes on showing
    // "Shop".
    EXPECT_EQ(label.Key(), "Shop.Title");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Label: there is no string table \"Dialogues\""));
}

} // namespace
} // namespace JX::Shell
