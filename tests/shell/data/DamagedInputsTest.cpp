#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"
#include "shell/data/DataDicConverter.h"
#include "shell/data/GeneralSaveData.h"
#include "shell/data/GeneralSaveDataRow.h"

namespace JX::Data {
namespace {

// A whole number from the environment, for the longer runs by hand.
unsigned EnvironmentNumber(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

GeneralSaveData PlayedRecord() {
    GeneralSaveData record;
    record.Coins = 740;
    record.Gems = 3;
    record.SavePoint = "PauseApp";
    record.UserInventoryPackData.InventoryData.push_back(
        {.ID = "Furniture/Sofa_Plum", .Cnt = 2, .IsNew = true, .AvailableCount = 1, .LastGetTime = 638000000000000000});
    record.UserInventoryPackData.SeedData.push_back({"3f2c1d4e-0000-4000-8000-000000000001", "Zucchini", true});
    record.UserPlantData.PlantsData.push_back({"plot-1", "Zucchini", true, 0.5f, 0.75f, "00:10:00", ""});
    record.UserShopData.DailySeedList = {"Radish", "Lettuce"};
    return record;
}

// Truncates the bytes, or flips a few of their bits.
template <class Bytes>
void Damage(Bytes& bytes, std::mt19937& random, unsigned n) {
    if (bytes.empty()) return;
    if (n % 4 == 0) {
        bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random));
        return;
    }
    const int flips = std::uniform_int_distribution<int>(1, 6)(random);
    for (int flip = 0; flip < flips; ++flip) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
        bytes[at] = static_cast<typename Bytes::value_type>(bytes[at] ^
                                                            (1 << std::uniform_int_distribution<int>(0, 7)(random)));
    }
}

// The damaged-input cases of each test; GORB_DAMAGE_CASES and GORB_DAMAGE_SEED set them for a longer run.
unsigned Cases() {
    return EnvironmentNumber("GORB_DAMAGE_CASES", 400);
}

// The sealed record of the player's row: every change to its bytes is found, none decodes into another record.
TEST(DamagedInputsTest, EveryDamagedSealedRecordIsRefused) {
    const engine::Blob good = GeneralSaveDataRow::Make(PlayedRecord()).Data;
    std::mt19937 random(EnvironmentNumber("GORB_DAMAGE_SEED", 12));
    // Each opening derives the key again, which takes a while: fewer cases here.
    for (unsigned n = 0; n < Cases() / 4; ++n) {
        QV::Brel::Core::Database::GeneralDBSaveData row;
        row.DataType = "User";
        row.Data = good;
        Damage(row.Data, random, n);
        if (row.Data == good) continue;
        EXPECT_THROW(GeneralSaveDataRow::Read(row, "GorbUserDB.db"), GeneralSaveDataError) << "case " << n;
    }
}

// The plain binary forms, which the scene's rows use unsealed: damaged bytes throw or read as some record, and
// never crash or hang.
TEST(DamagedInputsTest, DamagedPlainRecordsThrowOrReadWithoutCrashing) {
    std::mt19937 random(EnvironmentNumber("GORB_DAMAGE_SEED", 12));
    for (engine::BinaryForm form : {engine::BinaryForm::MessagePack, engine::BinaryForm::Cbor}) {
        const std::vector<std::uint8_t> good = engine::Serialize::ToBinary(form, PlayedRecord());
        int refused = 0;
        for (unsigned n = 0; n < Cases(); ++n) {
            std::vector<std::uint8_t> bytes = good;
            Damage(bytes, random, n);
            GeneralSaveData record;
            try {
                engine::Serialize::FromBinary(form, bytes, record, "save record");
            } catch (const std::exception&) {
                ++refused;
            }
        }
        EXPECT_GT(refused, 0) << "a reader that takes everything checks nothing";
    }
}

// Cloud values as a damaged backend or a peer could hand them over: each field that does not read keeps its value
// as constructed, and the others arrive whole.
TEST(DamagedInputsTest, ADamagedCloudValueCostsOnlyItsOwnField) {
    const GeneralSaveData record = PlayedRecord();
    CloudItems dict;
    for (const auto& [key, value] : DataDicConverter::ObjectToCloudDict(record))
        dict.emplace(key, value);
    std::vector<std::string> keys;
    for (const auto& [key, value] : dict)
        keys.push_back(key);
    std::mt19937 random(EnvironmentNumber("GORB_DAMAGE_SEED", 12));
    for (unsigned n = 0; n < Cases(); ++n) {
        const std::string& key = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
        std::string json = dict.at(key).Json();
        Damage(json, random, n);
        CloudItems items = dict;
        try {
            items.insert_or_assign(key, engine::services::ServiceValue::FromJson(json));
        } catch (const std::exception&) {
            // Not JSON at all: the backend refuses it before the record is made.
            continue;
        }
        const GeneralSaveData back = DataDicConverter::CloudDictToObject<GeneralSaveData>(items);
        if (key != "Coins") {
            EXPECT_EQ(back.Coins, 740) << key << " = " << json;
        }
        if (key != "UserInventoryPackData") {
            EXPECT_EQ(back.UserInventoryPackData.InventoryData.size(), 1u) << key << " = " << json;
        }
        if (key != "UserShopData") {
            EXPECT_EQ(back.UserShopData.DailySeedList, record.UserShopData.DailySeedList) << key << " = " << json;
        }
    }
}

} // namespace
} // namespace JX::Data
