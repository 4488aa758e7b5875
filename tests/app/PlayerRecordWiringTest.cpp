/*
 * Checks the player record as the game wires it: WirePlayerRecord first, then a load through
 * SceneRootServices, then saves through ApplicationTracker or GeneralDataManager. A save asked for
 * before the load is refused. The links, the row password and the inventory singleton are shared
 * by the process, so the fixture resets them after each test, inside the set-up and tear-down of
 * the base fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameConfig.h"
#include "app/PlayerRecordWiring.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/time/Clock.h"
#include "farm/inventory/InventoryManager.h"
#include "scene/app/AppShellLinks.h"
#include "scene/app/ApplicationTracker.h"
#include "scene/root/SceneRootServices.h"
#include "shell/base/GameSettings.h"
#include "shell/base/StoredPrefs.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralSaveDataRow.h"
#include "shell/data/PlayerRecordFixture.h"
#include "support/SourceFolder.h"

namespace JX::Data::test {
namespace {

using QV::Brel::Core::ApplicationTracker;
using QV::Brel::Core::SavePoint;

class PlayerRecordWiringTest : public PlayerRecordTest {
protected:
    // The game's own tables: a new player starts with the inventory's starting lists.
    void SetUp() override {
        PlayerRecordTest::SetUp();
        engine::Content::Mount(::test::SourceFolder() + "/content");
        engine::InstallContentLayer();
    }
    void TearDown() override {
        MyGame::Inventory::InventoryManager::DestroySingleton();
        engine::Content::UnmountAll();
        QV::Brel::Core::AppShellLinks::Current() = {};
        QV::Brel::Core::SceneRootServices::Current() = {};
        // One test changes the password for the whole process; left in place, it would keep later
        // tests from reading rows sealed with the default.
        GeneralSaveDataRow::SetPassword(std::string(GeneralSaveDataRow::DefaultPassword));
        PlayerRecordTest::TearDown();
    }
};

TEST_F(PlayerRecordWiringTest, AQuitBeforeTheRecordIsReadSavesNothingAndAQuitAfterKeepsIt) {
    gorb::WirePlayerRecord();
    // The links are wired but no record is loaded, so there is nothing of the player's to save.
    // The refusal has to be logged and must leave no row behind.
    ApplicationTracker::TrySaveGameState(true, SavePoint::QuitApp);
    EXPECT_THAT(Errors, testing::Contains(std::string(ApplicationTracker::SaveRefusedMessage)));
    EXPECT_FALSE(Row());

    QV::Brel::Core::SceneRootServices::Current().LoadPlayerRecord();
    GeneralDataManager::Data->Coins = 990;
    ApplicationTracker::TrySaveGameState(true, SavePoint::QuitApp);

    // Reads the stored row back instead of the record in memory, so the 990 coins must have gone
    // through the save.
    const GeneralSaveData saved = GeneralSaveDataRow::Read(*Row(), "GorbUserDB.db");
    EXPECT_EQ(saved.Coins, 990);
    EXPECT_EQ(saved.SavePoint, "QuitApp");
}

TEST_F(PlayerRecordWiringTest, ANewPlayerStartsWithCopiesOfTheInventorysStartingLists) {
    gorb::WirePlayerRecord();
    QV::Brel::Core::SceneRootServices::Current().LoadPlayerRecord();
    const auto& starting = MyGame::Inventory::InventoryManager::Instance();
    // Two empty lists would pass the size check and skip the loop, so the starting list must have
    // entries for the test to mean anything.
    ASSERT_FALSE(starting.DefaultInventoryData.empty());
    const auto& rows = GeneralDataManager::Data->UserInventoryPackData.InventoryData;
    ASSERT_EQ(rows.size(), starting.DefaultInventoryData.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].ID, starting.DefaultInventoryData[i].ID);
        EXPECT_EQ(rows[i].Cnt, starting.DefaultInventoryData[i].Cnt);
        // A row shared with the singleton would let a change to the player's count alter the
        // starting list as well.
        EXPECT_NE(&rows[i], &starting.DefaultInventoryData[i]);
    }
    EXPECT_EQ(GeneralDataManager::Data->UserInventoryPackData.SeedData, starting.DefaultSeedInventoryData);
}

TEST_F(PlayerRecordWiringTest, ASettingsFilesPasswordSealsTheRowAndNoneKeepsTheDefault) {
    // Sealed before a config is applied, so under the default password; the same row is then read
    // under both configs.
    const auto sealedByDefault = GeneralSaveDataRow::Make(GeneralSaveData{});
    gorb::UseSavePassword(gorb::GameConfig{});
    EXPECT_NO_THROW(GeneralSaveDataRow::Read(sealedByDefault, "GorbUserDB.db"));

    gorb::GameConfig config;
    config.SavePassword = "from the settings file";
    gorb::UseSavePassword(config);
    // Reading uses the password now in force, so a row sealed under another one throws and yields
    // no record.
    EXPECT_THROW(GeneralSaveDataRow::Read(sealedByDefault, "GorbUserDB.db"), GeneralSaveDataError);
}

TEST_F(PlayerRecordWiringTest, ACloudSaveIsStampedWithTheGameClockAndWritesTheSettingsFirst) {
    using JX::Shell::GameTimeManager;
    gorb::WirePlayerRecord();
    JX::Shell::StoredPrefs::Reopen();
    // The device says 2020; the validated network time says 2031.
    engine::Clock::SetUtcSource([] { return engine::DateTime{2020, 1, 1, 0, 0, 0}; });
    GameTimeManager::UseNtpTime = true;
    GameTimeManager::SetValidatedUtcNow(engine::DateTime{2031, 2, 3, 4, 5, 6});
    QV::Brel::Core::SceneRootServices::Current().LoadPlayerRecord();

    GeneralDataManager::SaveAllData(true, SavePoint::PauseApp);
    // An empty source ends the fixed 2020 time. It comes before the ASSERT below, which would
    // leave the test early on failure.
    engine::Clock::SetUtcSource({});

    ASSERT_TRUE(GeneralDataManager::Data->UserDataVersion);
    // The year tells the two clocks apart. The text stops at the tens of minutes, so the clock may
    // run on from 04:05:06 to 04:09:59 without failing the test.
    EXPECT_THAT(*GeneralDataManager::Data->UserDataVersion, testing::StartsWith("2031-02-03 04:0"));
    // The preferences are opened anew so that the key is looked for in what the save stored.
    JX::Shell::StoredPrefs::Reopen();
    EXPECT_TRUE(JX::Shell::StoredPrefs::Store().HasKey(JX::Shell::GameSettings::GameSettingsKey));
}

} // namespace
} // namespace JX::Data::test
