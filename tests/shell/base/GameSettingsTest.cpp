/*
 * Takes the user settings through save, restart and load against a real preferences file in a
 * temporary folder. The settings in memory and the open store are both static, so a test changes
 * one and reloads from the other to see which of them the values came from. Errors are collected
 * from the log, because a damaged record must be reported while a missing or blank one must not.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"
#include "framework/kernel/PersistentData.h"
#include "shell/base/GameSettings.h"
#include "shell/base/StoredPrefSaveHelper.h"
#include "shell/base/StoredPrefs.h"

namespace JX::Shell {
namespace {

/// Stored preferences in a fresh data folder, and the errors logged meanwhile.
class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be set before the store is reopened, so that the store opens in the
        // fresh folder and not where it was before.
        FromBrel::Utils::PersistentData::SetFolder(_folder.Path());
        StoredPrefs::Reopen();
        GameSettings::SetUserData({});
        _listener = engine::Log::AddListener([this](const engine::LogMessage& message) {
            if (message.level == engine::LogLevel::Error) errors.emplace_back(message.text);
        });
    }
    void TearDown() override {
        // The listener points at this fixture and must not outlive it.
        engine::Log::RemoveListener(_listener);
        StoredPrefs::Reopen();
    }
    // As a new start of the game finds the folder.
    static void Restart() {
        StoredPrefs::Reopen();
        GameSettings::SetUserData({});
    }

    test::TemporaryFolder _folder;
    std::vector<std::string> errors;

private:
    int _listener = -1;
};

TEST_F(GameSettingsTest, SettingsSurviveARestartAsOneJsonObjectUnderTheirKey) {
    GameSettings::UserData().MusicEnable = false;
    GameSettings::UserData().VibrationEnable = false;
    GameSettings::UserData().UserSelectedLanguage = "zh-Hans";
    GameSettings::Save();

    // Saving flushes at once: the file on disk already holds the record.
    engine::Preferences onDisk(_folder / StoredPrefs::FileName);
    EXPECT_EQ(onDisk.GetString(GameSettings::GameSettingsKey),
              R"({"SoundEnable":true,"MusicEnable":false,"VibrationEnable":false,"LocalNotification":true,)"
              R"("UserSelectedLanguage":"zh-Hans"})");

    Restart();
    EXPECT_TRUE(GameSettings::UserData().MusicEnable) << "defaults until loaded";
    GameSettings::LoadSettings();
    UserGameSettingsData expected;
    expected.MusicEnable = false;
    expected.VibrationEnable = false;
    expected.UserSelectedLanguage = "zh-Hans";
    EXPECT_EQ(GameSettings::UserData(), expected);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameSettingsTest, ADamagedStoredValueFallsBackToTheDefaultsAndIsLogged) {
    // The four cases are text that is no JSON, a member of the wrong type, an array in place of an
    // object, and an object that is cut off.
    const std::vector<std::string> damaged = {"not json", R"({"SoundEnable":"loud"})", "[1,2]", R"({"MusicEnable":)"};
    for (const std::string& stored : damaged) {
        SCOPED_TRACE(stored);
        // Cleared for each case, so that exactly one error per damaged value can be demanded.
        errors.clear();
        StoredPrefs::Store().SetString(GameSettings::GameSettingsKey, stored);
        // Moves the data away from its defaults first; otherwise a load that did nothing would
        // pass the comparison.
        GameSettings::UserData().SoundEnable = false;
        GameSettings::LoadSettings();
        EXPECT_EQ(GameSettings::UserData(), GameSettings::DefaultUserData());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "Failed to LoadModuleData for GameSettingsKey with value " + stored);
    }
}

TEST_F(GameSettingsTest, AnAbsentOrBlankValueGivesTheDefaultsQuietly) {
    // An empty string and one of nothing but white space both count as no record.
    for (const char* stored : {"", "  \n"}) {
        StoredPrefs::Store().SetString(GameSettings::GameSettingsKey, stored);
        GameSettings::UserData().LocalNotification = false;
        GameSettings::LoadSettings();
        EXPECT_EQ(GameSettings::UserData(), GameSettings::DefaultUserData());
    }
    // Here the key itself is gone, which must be as quiet as a blank value.
    StoredPrefSaveHelper::CleanModuleData(GameSettings::GameSettingsKey);
    GameSettings::LoadSettings();
    EXPECT_EQ(GameSettings::UserData(), GameSettings::DefaultUserData());
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameSettingsTest, AMemberTheStoredTextLacksKeepsItsDefaultAndAnUnknownOneIsIgnored) {
    // The stored text leaves out SoundEnable and carries a member the settings do not have. Only
    // MusicEnable may change, and neither oddity may spoil the record or log an error.
    StoredPrefs::Store().SetString(GameSettings::GameSettingsKey, R"({"MusicEnable":false,"Theme":"dark"})");
    GameSettings::LoadSettings();
    EXPECT_FALSE(GameSettings::UserData().MusicEnable);
    EXPECT_TRUE(GameSettings::UserData().SoundEnable);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameSettingsTest, CleaningAKeyRemovesItFromDiskAtOnce) {
    GameSettings::Save();
    StoredPrefSaveHelper::CleanModuleData(GameSettings::GameSettingsKey);
    // Read through a new Preferences object with no save in between, so the removal must have been
    // written by the clean itself.
    EXPECT_FALSE(engine::Preferences(_folder / StoredPrefs::FileName).HasKey(GameSettings::GameSettingsKey));
}

} // namespace
} // namespace JX::Shell
