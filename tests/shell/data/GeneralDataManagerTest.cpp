/*
 * Drives the shared player record through its life: a first start, local saves, a restart, cloud
 * pushes and cloud loads, and the failures of each. The tests work on the static
 * GeneralDataManager, whose record and loaded flag the base fixture clears around each test, and
 * watch the results through the database row, the log lines and the links. LoadData comes before a
 * save, since it is what makes the record. The clock, the sync flag and the cloud calls are
 * replaced through GeneralDataLinks, so a test decides when a push may happen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayerRecordFixture.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "scene/database/BrelNSS.h"
#include "shell/data/GeneralSaveDataRow.h"

namespace JX::Data::test {
namespace {

using MyGame::Farm::Data::InventoryData;
using MyGame::Farm::Data::SeedInventoryData;
using QV::Brel::Core::SavePoint;
using QV::Brel::Core::Database::BrelNSS;
using QV::Brel::Core::Database::GorbUserDB;
using testing::HasSubstr;

class GeneralDataManagerTest : public PlayerRecordTest {
protected:
    // Counts all rows, not just the player's, so a save that added a row instead of replacing one
    // would show. Step has to come before the column is read.
    int RowCount() {
        engine::Statement count = BrelNSS::UserDB()->Conn->Query("select count(*) from GeneralDBSaveData");
        count.Step();
        return static_cast<int>(count.Column(0).AsInt64());
    }
    // Pushes that reached the cloud client, as it got them.
    std::vector<GeneralDataLinks::Values> Pushes;
    // Replaces the cloud call, so nothing reaches the backend, and answers with a finished task,
    // so a push needs no frames to complete. The lambda holds this fixture; TearDown clears the
    // links before the fixture goes away.
    void RecordPushes() {
        GeneralDataLinks::Current().SaveToCloud = [this](GeneralDataLinks::Values values) {
            Pushes.push_back(std::move(values));
            return engine::CompletedTask();
        };
    }
};

TEST_F(GeneralDataManagerTest, AFirstStartMakesANewPlayerWithCopiesOfTheStartingInventory) {
    // The badge, available count and receive time are set on purpose: the new player must get a
    // copy with ID and Cnt alone.
    InventoryData sofa{.ID = "Furniture/Sofa", .Cnt = 1, .IsNew = true, .AvailableCount = 1, .LastGetTime = 5};
    GeneralDataLinks::Current().StartingInventory = [&] {
        return DefaultInventory{{sofa}, {SeedInventoryData{"seed-1", "Pea", false}}};
    };
    // A flag left from another record, after a reset of the database.
    Synced = true;

    GeneralDataManager::LoadData();

    EXPECT_TRUE(Logged("User: NewUser! DataFrom: NewGenerated"));
    EXPECT_TRUE(GeneralDataManager::HadDataLoaded);
    const GeneralSaveData& data = *GeneralDataManager::Data;
    EXPECT_EQ(data.Coins, 1000);
    EXPECT_EQ(data.Gems, 0);
    EXPECT_EQ(data.AdCoupons, 0);
    EXPECT_FALSE(data.UserDataVersion);
    EXPECT_FALSE(data.SavePoint);
    EXPECT_TRUE(data.UserShopData.DailySeedList.empty());
    EXPECT_EQ(data.UserShopData.LastFurnitureShopRefreshUtcDateTime, "0001-01-01 00:00:00");
    EXPECT_EQ(data.UserInventoryPackData.InventoryData,
              std::vector<InventoryData>{(InventoryData{.ID = "Furniture/Sofa", .Cnt = 1})});
    EXPECT_EQ(data.UserInventoryPackData.SeedData.at(0).SeedName, "Pea");
    // Set to true above, so the load itself must have cleared it through the link: a new player
    // has nothing in common with the cloud yet.
    EXPECT_FALSE(Synced);
    // Loading makes the record in memory only; the row appears with the first save.
    EXPECT_FALSE(Row());
}

TEST_F(GeneralDataManagerTest, TheRecordIsBackAfterASaveAndARestart) {
    GeneralDataManager::LoadData();
    GeneralDataManager::Data->Coins = 980;
    GeneralDataManager::Data->UserInventoryPackData.InventoryData.push_back(
        {.ID = "Furniture/Lamp", .Cnt = 1, .IsNew = true, .AvailableCount = 1, .LastGetTime = 77});
    GeneralDataManager::SaveDataInternal(false, SavePoint::ShopPurchase);
    // A second save of the same player has to replace the row, hence the count of one below.
    GeneralDataManager::SaveDataInternal(false, SavePoint::ShopPurchase);
    EXPECT_TRUE(Logged("Saving data: Local Only"));
    EXPECT_EQ(RowCount(), 1);
    EXPECT_EQ(Row()->DataVersion, "");

    // The next start.
    BrelNSS::CloseConnections();
    // With the record and the flag cleared, the next load can take its values from nowhere but the
    // row.
    GeneralDataManager::Data.reset();
    GeneralDataManager::HadDataLoaded = false;
    Launch();
    GeneralDataManager::LoadData();

    EXPECT_TRUE(Logged("User: DailyLogin! DataFrom: LocalDB "));
    const GeneralSaveData& data = *GeneralDataManager::Data;
    EXPECT_EQ(data.Coins, 980);
    EXPECT_EQ(data.SavePoint, "ShopPurchase");
    EXPECT_FALSE(data.UserDataVersion);
    // The receive time and the badge do not go to the cloud, so finding them here shows that the
    // local row keeps the full item.
    EXPECT_EQ(data.UserInventoryPackData.InventoryData.at(0).LastGetTime, 77);
    EXPECT_TRUE(data.UserInventoryPackData.InventoryData.at(0).IsNew);
    for (const std::string& line : Lines)
        EXPECT_EQ(line.find(GeneralSaveDataRow::DefaultPassword), std::string::npos) << line;
}

TEST_F(GeneralDataManagerTest, AChangedRowStopsTheLoadWithTheFileNamedAndStaysAsItIs) {
    GeneralDataManager::LoadData();
    GeneralDataManager::SaveDataInternal(false, SavePoint::QuitApp);
    auto row = *Row();
    // Flips one bit near the end. The length stays the same, so the change has to be found from
    // the content.
    row.Data[row.Data.size() - 3] ^= 0x20;
    BrelNSS::UserDB()->InsertOrReplace(row);
    GeneralDataManager::Data.reset();
    GeneralDataManager::HadDataLoaded = false;

    try {
        GeneralDataManager::LoadData();
        FAIL() << "a changed row loaded";
    } catch (const GeneralSaveDataError& error) {
        // Caught by hand instead of with EXPECT_THROW, because the message must name the database
        // file.
        EXPECT_THAT(error.what(), HasSubstr(GorbUserDB::DBPath()));
    }
    // A failed load leaves no half-made record and does not replace the row with a new player's.
    EXPECT_FALSE(GeneralDataManager::HadDataLoaded);
    EXPECT_FALSE(GeneralDataManager::Data);
    EXPECT_EQ(Row()->Data, row.Data);
}

TEST_F(GeneralDataManagerTest, ASaveToTheCloudStampsTheRecordButPushesOnlyWhenSignedInAndInSync) {
    RecordPushes();
    GeneralDataManager::LoadData();

    // Signed out, and not in sync.
    GeneralDataManager::SaveDataInternal(true, SavePoint::PauseApp);
    EXPECT_TRUE(Logged("Saving data: Cloud and Local"));
    // The stamp is the fixture's clock as text. It is set even though nothing is pushed, both in
    // the record and in the row's own version column.
    EXPECT_EQ(GeneralDataManager::Data->UserDataVersion, "2026-05-04 03:02:01");
    EXPECT_EQ(Row()->DataVersion, "2026-05-04 03:02:01");
    EXPECT_TRUE(Pushes.empty());

    SignIn();
    GeneralDataManager::SaveDataInternal(true, SavePoint::PauseApp);
    // Signed in but still not in sync: one condition alone is not enough.
    EXPECT_TRUE(Pushes.empty());

    Synced = true;
    // A later time, so that this stamp can be told from the earlier one.
    Now = engine::DateTime(2026, 5, 5, 8, 0, 0);
    GeneralDataManager::SaveDataInternal(true, SavePoint::QuitApp);
    ASSERT_EQ(Pushes.size(), 1u);
    // Twelve fields that are always written, plus SavePoint and UserDataVersion, which this save
    // has filled.
    EXPECT_EQ(Pushes[0].size(), 14u);
    EXPECT_EQ(Pushes[0].at("SavePoint").AsString(), "QuitApp");
    EXPECT_EQ(Pushes[0].at("UserDataVersion").AsString(), "2026-05-05 08:00:00");

    // A local save keeps the stamp of the last cloud save.
    GeneralDataManager::SaveDataInternal(false, SavePoint::SwitchScene);
    EXPECT_EQ(Row()->DataVersion, "2026-05-05 08:00:00");
    EXPECT_EQ(Pushes.size(), 1u);
}

TEST_F(GeneralDataManagerTest, APushedCloudCopyLoadsBackAsTheRecord) {
    SignIn();
    GeneralDataManager::LoadData();
    Synced = true;
    GeneralDataManager::Data->Coins = 4321;
    GeneralDataManager::Data->UserInventoryPackData.InventoryData.push_back(
        {.ID = "Furniture/Lamp", .Cnt = 3, .IsNew = true, .AvailableCount = 1, .LastGetTime = 77});
    // Pushes directly, without a save first, so the save point and the stamp are still null. That
    // is why twelve keys come back below, not fourteen.
    Run(GeneralDataManager::SaveToCloud());
    // Kept locally, with the device-only fields.
    GeneralDataManager::SaveDataInternal(false, SavePoint::SwitchScene);

    const CloudItems items = Run(GeneralDataManager::TryLoadCloudData(30000));
    EXPECT_EQ(items.size(), 12u);
    // Cleared so that the check below can see the load set it again.
    Synced = false;
    GeneralDataManager::LoadAndApplyCloudData(items);
    EXPECT_TRUE(Logged("User: PreviousUserNewInstalled! DataFrom: Cloud"));
    EXPECT_TRUE(Synced);
    EXPECT_EQ(GeneralDataManager::Data->Coins, 4321);
    EXPECT_EQ(GeneralDataManager::Data->UserInventoryPackData.InventoryData.at(0),
              (InventoryData{.ID = "Furniture/Lamp", .Cnt = 3}));

    // Patched from the local row: badges and receive times come back, available counts start over.
    GeneralDataManager::LoadData(LoadState::ForceLoadCloudDB, std::nullopt, items);
    EXPECT_EQ(GeneralDataManager::Data->UserInventoryPackData.InventoryData.at(0),
              (InventoryData{.ID = "Furniture/Lamp", .Cnt = 3, .IsNew = true, .AvailableCount = 3, .LastGetTime = 77}));
}

TEST_F(GeneralDataManagerTest, ACloudLoadWithoutAnAnswerTimesOut) {
    // Stands in for a server that does not answer: an hour of game time, far beyond the limit of
    // 30000 milliseconds.
    GeneralDataLinks::Current().LoadFromCloud = [](std::set<std::string>) -> engine::Task<GeneralDataLinks::Values> {
        co_await engine::Delay(3600.0f);
        co_return GeneralDataLinks::Values{};
    };
    engine::Task<CloudItems> load = GeneralDataManager::TryLoadCloudData(30000);
    // 290 frames of 0.1 seconds make 29 seconds, just short of the limit; the 20 frames after the
    // first check bring it to 31, just past it.
    for (int frame = 0; frame < 290; ++frame)
        engine::Runtime::Frame(0.1);
    EXPECT_FALSE(load.IsDone());
    for (int frame = 0; frame < 20; ++frame)
        engine::Runtime::Frame(0.1);
    ASSERT_TRUE(load.IsDone());
    try {
        // The task keeps its exception until the result is asked for, so the time-out is thrown
        // here and not while the frames run.
        load.Result();
        FAIL() << "no time-out";
    } catch (const engine::TimeoutError& error) {
        EXPECT_STREQ(error.what(), "The task timed out.");
    }
}

TEST_F(GeneralDataManagerTest, ASaveWithTheUserDatabaseClosedIsLoggedAndSkipsTheRow) {
    GeneralDataManager::LoadData();
    BrelNSS::CloseConnections();
    GeneralDataManager::SaveAllData(false, SavePoint::SwitchScene);
    // The record in memory is updated all the same; what a closed database costs is the row, and
    // the save reports that as an error without throwing.
    EXPECT_EQ(GeneralDataManager::Data->SavePoint, "SwitchScene");
    EXPECT_THAT(Errors, testing::Contains(HasSubstr("is not open")));
}

} // namespace
} // namespace JX::Data::test
