/*
 * Runs the start's data-loading step by itself on a real user database and checks how it ends:
 * completed, or failed with a reason. The fixture replaces the farm's module links and the failure
 * hook with recorders, and each test arranges the database, the cloud cache and the reload flags
 * before it calls RunStep. The step's choice between first start, reload from the local record and
 * reload from the cloud copy rests on those static flags, so they are reset on both sides of every
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/storage/AtomicFile.h"
#include "shell/data/DataDicConverter.h"
#include "shell/data/GeneralSaveDataRow.h"
#include "shell/data/PlayerRecordFixture.h"
#include "shell/services/cloud/CloudSaveManager.h"
#include "shell/starters/GameModuleLinks.h"
#include "shell/starters/GorbLoadDataRunner.h"
#include "shell/starters/LogoManager.h"
#include "shell/startup/CoreStarter.h"
#include "shell/startup/StartFailure.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

using Data::GeneralDataManager;
using QV::Brel::Core::SavePoint;
using QV::Brel::Core::Database::BrelNSS;
using QV::Brel::Core::Database::GorbUserDB;
using testing::ElementsAre;
using testing::HasSubstr;

/// The data step on a launched user database, with the farm's modules and the start's ending recorded.
class GorbLoadDataRunnerTest : public Data::test::PlayerRecordTest {
protected:
    // The base fixture goes first, as the database has to stand before a test uses it. The flags
    // are static and would otherwise carry over from an earlier test in the same process.
    void SetUp() override {
        PlayerRecordTest::SetUp();
        // The modules read the shipped tables: the sound table, the music and the back key's template.
        ::test::MountGameContent();
        GameModuleLinks& links = GameModuleLinks::Current();
        links.PreloadPlantTable = [this] { Modules.push_back("plants"); };
        links.RefreshDailySeedList = [this] { Modules.push_back("seeds"); };
        StartFailure::OnFailed = [this](const std::string& reason) { Failures.push_back(reason); };
        CoreStarter::IsReloading = false;
        CloudSaveManager::IsReloadingAndLoadingCloudData = false;
        LogoManager::ShouldPlayCamMovingDownAnim = false;
    }
    // The hooks capture this fixture and outlive it unless cleared. The scenes are ended while the
    // base fixture's database is still up, and the content is unmounted last.
    void TearDown() override {
        GameModuleLinks::Current() = {};
        StartFailure::OnFailed = nullptr;
        CoreStarter::IsReloading = false;
        CloudSaveManager::IsReloadingAndLoadingCloudData = false;
        CloudSaveManager::CachedCloudData.clear();
        LogoManager::ShouldPlayCamMovingDownAnim = false;
        engine::SceneManager::EndAll();
        PlayerRecordTest::TearDown();
        engine::Content::UnmountAll();
    }

    // Runs the step until it completes or the start ends; true when it completed.
    bool RunStep() {
        bool completed = false;
        auto& runner = engine::Entity::Create("LoadData").AddComponent<GorbLoadDataRunner>();
        runner.Run([&completed] { completed = true; });
        // At most 300 frames of a sixtieth, five seconds of game time. False therefore means
        // either a recorded failure or a step that never finished, so the tests that expect a
        // failure also check that Failures holds exactly one entry.
        for (int frame = 0; frame < 300 && !completed && Failures.empty(); ++frame)
            engine::Runtime::Frame(1.0 / 60.0);
        return completed;
    }

    // A saved record whose sealed bytes were changed afterwards, as it now stands in the row.
    std::vector<uint8_t> TamperedRow() {
        GeneralDataManager::LoadData();
        GeneralDataManager::SaveDataInternal(false, SavePoint::QuitApp);
        auto row = *Row();
        // The XOR flips one bit whatever the byte was, 0x41 becoming 0x61 for example, so the row
        // surely differs while its length stays the same.
        row.Data[row.Data.size() - 3] ^= 0x20;
        BrelNSS::UserDB()->InsertOrReplace(row);
        // The record in memory is dropped as well; the step then has only the changed row to load
        // from.
        GeneralDataManager::Data.reset();
        GeneralDataManager::HadDataLoaded = false;
        return row.Data;
    }

    // Names in the order of the calls, so a test can check both the order and that no module was
    // called twice.
    std::vector<std::string> Modules;
    // The first entry ends RunStep's loop.
    std::vector<std::string> Failures;
};

TEST_F(GorbLoadDataRunnerTest, AFirstStartMakesANewPlayerBringsTheModulesUpInOrderAndGoesOn) {
    EXPECT_TRUE(RunStep());
    EXPECT_TRUE(Failures.empty());
    EXPECT_TRUE(GeneralDataManager::HadDataLoaded);
    ASSERT_TRUE(GeneralDataManager::Data);
    EXPECT_EQ(GeneralDataManager::Data->Coins, GeneralDataManager::StartingCoins);
    // The seeds come last: they are drawn for the game clock's day.
    EXPECT_THAT(Modules, ElementsAre("plants", "seeds"));
}

TEST_F(GorbLoadDataRunnerTest, AChangedRecordEndsTheStartNamingTheFileAndLeavesTheRowAsItIs) {
    std::vector<uint8_t> stored = TamperedRow();

    EXPECT_FALSE(RunStep());
    ASSERT_EQ(Failures.size(), 1u);
    EXPECT_THAT(Failures[0], HasSubstr(GorbUserDB::DBPath()));
    EXPECT_FALSE(GeneralDataManager::HadDataLoaded);
    EXPECT_TRUE(Modules.empty());
    // The row still holds the flipped bit: a failed load must not write a new player over a record
    // that might yet be recovered.
    EXPECT_EQ(Row()->Data, stored);
    // The reason given to the hook is also in the log.
    EXPECT_TRUE(Logged(Failures[0]));
}

TEST_F(GorbLoadDataRunnerTest, DatabasesThatDoNotOpenEndTheStartSayingWhy) {
    // The connections are closed before their folder is deleted under them.
    BrelNSS::CloseConnections();
    const std::string file = GorbUserDB::DBPath();
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::filesystem::remove_all(folder);
    // A plain file takes the folder's path, so the databases' folder can be neither opened nor
    // created.
    engine::AtomicFile::Write(folder, std::string_view("in the way"));

    EXPECT_FALSE(RunStep());
    ASSERT_EQ(Failures.size(), 1u);
    EXPECT_THAT(Failures[0], HasSubstr(folder.string() + ": not a folder"));
    EXPECT_FALSE(GeneralDataManager::HadDataLoaded);
    std::filesystem::remove(folder);
}

TEST_F(GorbLoadDataRunnerTest, AReloadWithTheCloudCopyRebuildsTheRecordFromItAndStartsNoModuleAgain) {
    Data::GeneralSaveData cloud = GeneralDataManager::GetDefaultStartUserData();
    cloud.Coins = 42;
    // The cache holds the record as separate key and value pairs, so it is filled in the same
    // form.
    for (const auto& [key, value] : Data::DataDicConverter::ObjectToCloudDict(cloud))
        CloudSaveManager::CachedCloudData[key] = value;
    CloudSaveManager::IsReloadingAndLoadingCloudData = true;
    CoreStarter::IsReloading = true;

    EXPECT_TRUE(RunStep());
    ASSERT_TRUE(GeneralDataManager::Data);
    // The 42 was put only into the cloud copy, so it shows which source the record was built from.
    EXPECT_EQ(GeneralDataManager::Data->Coins, 42);
    EXPECT_TRUE(Synced);
    // The step clears the flag itself; left set, the next load would take the cloud path again.
    EXPECT_FALSE(CloudSaveManager::IsReloadingAndLoadingCloudData);
    EXPECT_TRUE(LogoManager::ShouldPlayCamMovingDownAnim);
    EXPECT_TRUE(Modules.empty());
}

TEST_F(GorbLoadDataRunnerTest, AReloadAfterDeletingTheAccountLoadsTheLocalRecordAsAFirstStartWould) {
    GeneralDataManager::LoadData();
    GeneralDataManager::Data->Coins = 7;
    GeneralDataManager::SaveDataInternal(false, SavePoint::QuitApp);
    GeneralDataManager::Data.reset();
    // Only the reload flag is set. The cloud flag stays false from SetUp, so the record has to
    // come from the row saved above, with its 7 coins.
    CoreStarter::IsReloading = true;

    EXPECT_TRUE(RunStep());
    ASSERT_TRUE(GeneralDataManager::Data);
    EXPECT_EQ(GeneralDataManager::Data->Coins, 7);
    EXPECT_TRUE(LogoManager::ShouldPlayCamMovingDownAnim);
    EXPECT_TRUE(Modules.empty());
}

} // namespace
} // namespace JX::Shell
