/*
 * Tests the player record by itself, its sealed database row and the steps that bring old records
 * up to date, with no database or game services running. GeneralSaveDataRow::Make turns a record
 * into a row whose data is encrypted, and Read opens it again or throws an error that names the
 * file it was given. Both use one password setting shared by the whole process, so a test that
 * changes it puts the default back. The updater is checked through its log lines and through its
 * effect on one field.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "shell/data/GeneralDataUpdater.h"
#include "shell/data/GeneralSaveData.h"
#include "shell/data/GeneralSaveDataRow.h"

namespace JX::Data {
namespace {

using MyGame::Farm::Data::InventoryData;
using MyGame::Farm::Data::SellingFurniture;
using testing::HasSubstr;

// Holds distinctive texts that can be searched for in the sealed bytes, and inventory members that
// the cloud copy would drop, so that a row that lost them would be noticed.
GeneralSaveData PlayedRecord() {
    GeneralSaveData record;
    record.Coins = 740;
    record.Gems = 3;
    record.SavePoint = "PauseApp";
    record.UserInventoryPackData.InventoryData.push_back({.ID = "Furniture/Sofa_Plum",
                                                          .Cnt = 2,
                                                          .IsNew = true,
                                                          .AvailableCount = 1,
                                                          .LastGetTime = 638000000000000000,
                                                          .LastRemoveFromHomeTime = 638000000100000000});
    record.UserInventoryPackData.SeedData.push_back({"3f2c1d4e-0000-4000-8000-000000000001", "Zucchini", true});
    record.UserPlantData.PlantsData.push_back({"plot-1", "Zucchini", true, 0.5f, 0.75f, "00:10:00", ""});
    record.UserDailyRewardData.CurrentPack.Packs.push_back({Items::ItemCategory::Currency, "Coin", 50});
    return record;
}

TEST(GeneralSaveDataTest, AFreshRecordHasEveryBlockWithItsStartingValues) {
    const GeneralSaveData record;
    EXPECT_FALSE(record.UserDataVersion);
    EXPECT_FALSE(record.SavePoint);
    EXPECT_EQ(record.Coins, 0);
    EXPECT_TRUE(record.UserNotificationData.HasNewInSuperPage);
    EXPECT_FALSE(record.UserShopData.OnSaleSellingFurniture);
    // These dates start as the text of the earliest DateTime, not as empty strings, so code that
    // parses them gets a valid date from a new record too.
    for (const std::string* date :
         {&record.UserShopData.LastDailySeedRefreshDateTime, &record.UserShopData.LastDailySeedClaimDateTime,
          &record.UserShopData.LastFurnitureShopRefreshUtcDateTime, &record.UserShopData.LastSeedShopRefreshDateTime})
        EXPECT_EQ(*date, "0001-01-01 00:00:00");
}

TEST(GeneralSaveDataTest, TheRowKeepsTheWholeRecordSealed) {
    GeneralSaveData record = PlayedRecord();
    record.UserShopData.OnSaleSellingFurniture = SellingFurniture{"Furniture/Lamp_Moon", false, true};
    const QV::Brel::Core::Database::GeneralDBSaveData row = GeneralSaveDataRow::Make(record);

    EXPECT_EQ(row.DataType, "User");
    // Saved only locally: no stamp.
    EXPECT_EQ(row.DataVersion, "");
    // Built from the iterator range, so zero bytes within the sealed data are kept and the search
    // covers all of it.
    const std::string bytes(row.Data.begin(), row.Data.end());
    // Values and also a field name: neither contents nor structure may be readable in the row.
    for (const char* plain : {"Zucchini", "Sofa_Plum", "Lamp_Moon", "PauseApp", "Coins"})
        EXPECT_EQ(bytes.find(plain), std::string::npos) << plain;

    const GeneralSaveData back = GeneralSaveDataRow::Read(row, "GorbUserDB.db");
    EXPECT_EQ(back.Coins, 740);
    EXPECT_EQ(back.SavePoint, "PauseApp");
    EXPECT_FALSE(back.UserDataVersion);
    // The local form keeps the device-only inventory fields that the cloud copy leaves out.
    EXPECT_EQ(back.UserInventoryPackData.InventoryData, record.UserInventoryPackData.InventoryData);
    EXPECT_EQ(back.UserInventoryPackData.SeedData, record.UserInventoryPackData.SeedData);
    EXPECT_EQ(back.UserPlantData.PlantsData, record.UserPlantData.PlantsData);
    EXPECT_EQ(back.UserDailyRewardData.CurrentPack, record.UserDailyRewardData.CurrentPack);
    EXPECT_EQ(back.UserShopData.OnSaleSellingFurniture, record.UserShopData.OnSaleSellingFurniture);

    // The row's version column repeats the record's stamp, with an empty text standing for null as
    // checked above.
    record.UserDataVersion = "2026-05-04 03:02:01";
    EXPECT_EQ(GeneralSaveDataRow::Make(record).DataVersion, "2026-05-04 03:02:01");
}

TEST(GeneralSaveDataTest, ARowThatDoesNotOpenIsAnErrorNamingTheFile) {
    const QV::Brel::Core::Database::GeneralDBSaveData good = GeneralSaveDataRow::Make(PlayedRecord());
    struct Case {
        const char* name;
        std::function<void(engine::Blob&)> damage;
    };
    // The four ways of being wrong include no bytes at all and a well-formed record that was never
    // sealed. The last shows that Read does not fall back to the plain form.
    const std::vector<Case> cases{
        {"one byte changed", [](engine::Blob& data) { data[data.size() / 2] ^= 0x01; }},
        {"cut short", [](engine::Blob& data) { data.resize(data.size() - 5); }},
        {"empty", [](engine::Blob& data) { data.clear(); }},
        {"plain record", [](engine::Blob& data) { data = engine::Serialize::ToBinary(PlayedRecord()); }},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so that damage does not add up from one to the next.
        QV::Brel::Core::Database::GeneralDBSaveData row = good;
        c.damage(row.Data);
        try {
            GeneralSaveDataRow::Read(row, "/saves/Gorb/GorbUserDB.db");
            // Non-fatal, so the remaining cases still run when one is read without an error.
            ADD_FAILURE() << c.name << " read";
        } catch (const GeneralSaveDataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("/saves/Gorb/GorbUserDB.db")) << c.name;
        }
    }
}

TEST(GeneralSaveDataTest, ThePasswordIsASettingAndARowSealedWithAnotherDoesNotOpen) {
    const auto row = GeneralSaveDataRow::Make(PlayedRecord());
    // Takes effect at once for both sealing and opening. The row made before it therefore no
    // longer opens, while one made after it does.
    GeneralSaveDataRow::SetPassword("a password of this build only");
    EXPECT_THROW(GeneralSaveDataRow::Read(row, "GorbUserDB.db"), GeneralSaveDataError);
    const auto other = GeneralSaveDataRow::Make(PlayedRecord());
    EXPECT_EQ(GeneralSaveDataRow::Read(other, "GorbUserDB.db").Coins, 740);
    // The setting outlives this test. Putting the default back also shows that the first row was
    // untouched by the failed attempt.
    GeneralSaveDataRow::SetPassword(std::string(GeneralSaveDataRow::DefaultPassword));
    EXPECT_EQ(GeneralSaveDataRow::Read(row, "GorbUserDB.db").Coins, 740);
}

TEST(GeneralSaveDataTest, UpdateDataAppliesTheStepsFromTheRecordsVersionOn) {
    struct Case {
        int version;
        std::vector<std::string> steps;
    };
    // A step runs when the record's version is not above the version it starts from: 0 takes both,
    // 1 takes the second, and 2 is up to date. Version 7, above the last step, is accepted and
    // left alone.
    const std::vector<Case> cases{
        {0, {"UpdateVersion_0_To_1", "UpdateVersion_1_To_2"}},
        {1, {"UpdateVersion_1_To_2"}},
        {2, {}},
        {7, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        const int listener =
            engine::Log::AddListener([&](const engine::LogMessage& m) { lines.push_back(std::string(m.text)); });
        GeneralSaveData record;
        // A marker for the second step, which empties this list. It must be gone for versions 0
        // and 1 and still there for 2 and 7.
        record.UserNotificationData.JustGotNewFurnitureCategories = {"Wall"};
        GeneralDataUpdater::UpdateData(c.version, record);
        engine::Log::RemoveListener(listener);

        std::vector<std::string> applied;
        // The prefix is 19 characters long with its colon and space, so what remains is the name
        // of the step, in the order of application.
        for (const std::string& line : lines)
            if (line.starts_with("UpdateGeneralData: ")) applied.push_back(line.substr(19));
        EXPECT_EQ(applied, c.steps) << c.version;
        // Compared as a whole line, and expected even when no step applies.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "userDataDataVersion: " + std::to_string(c.version)),
                  lines.end());
        EXPECT_EQ(record.UserNotificationData.JustGotNewFurnitureCategories.empty(), c.version <= 1) << c.version;
    }
}

} // namespace
} // namespace JX::Data
