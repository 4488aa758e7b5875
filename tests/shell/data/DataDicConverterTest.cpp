/*
 * Sends records to their cloud form and back and checks what survives the trip. A test fills a
 * record, ObjectToCloudDict turns it into keyed values, Stored passes those through JSON text as a
 * backend would, and CloudDictToObject builds a new record from the result. Shelf covers the kinds
 * of field that the player record lacks, including one that is kept out of the cloud. Two tests
 * skip the outward half and hand the reader incomplete or unreadable values directly, to pin down
 * what falls back to constructed values and what is logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "shell/data/DataDicConverter.h"
#include "shell/data/GeneralSaveData.h"

namespace JX::Data::test {

/// A record with a list of records, an ignored field and a float, beside the player record's kinds.
struct Shelf {
    // The texts given here become the cloud keys, and the order of the calls is the order in which
    // the converter writes them. Moving or renaming a call changes what the key test below
    // expects.
    static void Describe(engine::Type<Shelf>& type) {
        type.Field("Label", &Shelf::Label)
            .Field("Weight", &Shelf::Weight)
            .Field("Secret", &Shelf::Secret)
            .Field("Boxes", &Shelf::Boxes)
            .Field("Kind", &Shelf::Kind)
            .Field("Ticks", &Shelf::Ticks);
    }
    // These values are also what a field holds when the cloud has nothing for it, so a test that
    // wants to prove a read sets something different first.
    std::string Label = "empty";
    float Weight = 1.5f;
    int Secret = 0;
    std::vector<MyGame::Farm::Data::SellingSeedData> Boxes;
    Items::ItemCategory Kind = Items::ItemCategory::Unknown;
    std::int64_t Ticks = 0;
};

} // namespace JX::Data::test

ENGINE_REGISTER(JX::Data::test::Shelf)

template <>
struct JX::Data::CloudSaveIgnoreAttribute<JX::Data::test::Shelf> {
    // Fields are listed by their registered text, not by member. The specialisation must stand
    // before anything instantiates the template for Shelf, so it comes ahead of the tests.
    static std::vector<std::string_view> Fields() { return {"Secret"}; }
};

namespace JX::Data::test {
namespace {

using engine::services::ServiceValue;
using testing::ElementsAre;
using testing::HasSubstr;

// Follows the iteration order of the dictionary, so comparing the result with a list checks the
// order of the keys as well as their presence.
std::vector<std::string> Keys(const CloudDict& dict) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dict)
        keys.push_back(key);
    return keys;
}

// What the backend hands back for a push: every value as it was stored.
CloudItems Stored(const CloudDict& dict) {
    CloudItems items;
    // Writing to text and parsing again means the reader meets values as JSON gives them, not the
    // objects that the converter built in memory.
    for (const auto& [key, value] : dict)
        items.emplace(key, ServiceValue::FromJson(value.Json()));
    return items;
}

TEST(DataDicConverterTest, OneKeyPerFieldInFieldOrderAndNoneForANull) {
    GeneralSaveData record;
    // UserDataVersion and SavePoint are null in a new record, so they give no key at all; the
    // other twelve fields are written even at their starting values.
    const std::vector<std::string> blocks{"Gems",
                                          "Coins",
                                          "AdCoupons",
                                          "UserShopData",
                                          "UserNotificationData",
                                          "FinishedGuideData",
                                          "UserAchievementData",
                                          "CollectionSaveData",
                                          "UserCloverData",
                                          "UserInventoryPackData",
                                          "UserPlantData",
                                          "UserDailyRewardData"};
    EXPECT_EQ(Keys(DataDicConverter::ObjectToCloudDict(record)), blocks);

    record.UserDataVersion = "2026-05-04 03:02:01";
    record.SavePoint = "QuitApp";
    // With both set there are fourteen keys, and the two new ones come first because the field
    // order puts them there.
    std::vector<std::string> all{"UserDataVersion", "SavePoint"};
    all.insert(all.end(), blocks.begin(), blocks.end());
    EXPECT_EQ(Keys(DataDicConverter::ObjectToCloudDict(record)), all);

    // The key set is asked of the type, not of a record, so it names the two nullable fields
    // whether or not a given record has them. It is a set, so order plays no part here.
    const std::set<std::string> keys = DataDicConverter::GetCloudSaveKeys<GeneralSaveData>();
    EXPECT_EQ(keys, std::set<std::string>(all.begin(), all.end()));
}

TEST(DataDicConverterTest, ValuesTravelAsThemselvesAndListsAsAWrapperText) {
    Shelf shelf;
    shelf.Label = "pantry";
    // Anything but the default 0, so that a leak into the cloud values would show.
    shelf.Secret = 42;
    shelf.Boxes = {{"Carrot", 3}, {"Pea", 0}};
    shelf.Kind = Items::ItemCategory::Seed;
    // Too large for a double to hold exactly: near this size doubles lie 128 apart, so a detour
    // through floating point would turn the final 1 into 0.
    shelf.Ticks = 638000000000000001;
    const CloudDict dict = DataDicConverter::ObjectToCloudDict(shelf);

    EXPECT_THAT(Keys(dict), ElementsAre("Label", "Weight", "Boxes", "Kind", "Ticks"));
    EXPECT_EQ(dict.Find("Label")->AsString(), "pantry");
    EXPECT_FLOAT_EQ(dict.Find("Weight")->AsFloat(), 1.5f);
    // A list field travels as one string value that itself holds JSON: an object with a "List"
    // member, written over several lines, which is why a line break is expected.
    const std::string wrapper = dict.Find("Boxes")->AsString();
    EXPECT_THAT(wrapper, HasSubstr("\"List\""));
    EXPECT_THAT(wrapper, HasSubstr("\n"));

    const Shelf back = DataDicConverter::CloudDictToObject<Shelf>(Stored(dict));
    EXPECT_EQ(back.Label, "pantry");
    EXPECT_EQ(back.Boxes, shelf.Boxes);
    EXPECT_EQ(back.Kind, Items::ItemCategory::Seed);
    EXPECT_EQ(back.Ticks, 638000000000000001);
    // Not in the cloud copy, and not read back from one that has it.
    CloudItems withSecret = Stored(dict);
    withSecret.emplace("Secret", ServiceValue(42));
    // The 42 is present in the input and still ignored, so the ignore list holds for reading as
    // well as for writing.
    EXPECT_EQ(DataDicConverter::CloudDictToObject<Shelf>(withSecret).Secret, 0);
    EXPECT_FALSE(DataDicConverter::GetCloudSaveKeys<Shelf>().contains("Secret"));
}

TEST(DataDicConverterTest, APlayedRecordComesBackWithoutTheDeviceOnlyFields) {
    GeneralSaveData record;
    record.UserDataVersion = "2026-05-04 03:02:01";
    record.Coins = 1234;
    record.UserShopData.HasClaimedSeeds = {"Pea"};
    record.UserShopData.DailySeedState = MyGame::Farm::Data::DailySeedState::SeedClaimed;
    record.UserShopData.OnSaleSellingFurniture = MyGame::Farm::Data::SellingFurniture{"Furniture/Lamp", true, false};
    // The constructed value is true, so a false that comes back must have been carried by the
    // cloud copy.
    record.UserNotificationData.HasNewInSuperPage = false;
    // The last four members are given values other than their defaults, so the final comparison
    // can tell that they were dropped and not merely equal by chance.
    record.UserInventoryPackData.InventoryData.push_back({.ID = "Furniture/Sofa",
                                                          .Cnt = 2,
                                                          .IsNew = true,
                                                          .AvailableCount = 1,
                                                          .LastGetTime = 9,
                                                          .LastRemoveFromHomeTime = 8});
    record.UserCloverData.SpawnedClovers.push_back({{1.0f, 2.0f, 0.0f}, {}});
    record.UserDailyRewardData.CurrentPack.Packs.push_back({Items::ItemCategory::Furniture, "Furniture/Sofa", 1});

    const GeneralSaveData back =
        DataDicConverter::CloudDictToObject<GeneralSaveData>(Stored(DataDicConverter::ObjectToCloudDict(record)));
    EXPECT_EQ(back.UserDataVersion, record.UserDataVersion);
    // It was never set, so no key was sent and the reader leaves it null.
    EXPECT_FALSE(back.SavePoint);
    EXPECT_EQ(back.Coins, 1234);
    EXPECT_EQ(back.UserShopData.HasClaimedSeeds, record.UserShopData.HasClaimedSeeds);
    EXPECT_EQ(back.UserShopData.DailySeedState, MyGame::Farm::Data::DailySeedState::SeedClaimed);
    EXPECT_EQ(back.UserShopData.OnSaleSellingFurniture, record.UserShopData.OnSaleSellingFurniture);
    EXPECT_FALSE(back.UserNotificationData.HasNewInSuperPage);
    EXPECT_EQ(back.UserCloverData.SpawnedClovers.at(0).Pos, record.UserCloverData.SpawnedClovers[0].Pos);
    EXPECT_EQ(back.UserDailyRewardData.CurrentPack, record.UserDailyRewardData.CurrentPack);
    const MyGame::Farm::Data::InventoryData item = back.UserInventoryPackData.InventoryData.at(0);
    // Equality covers the whole item: ID and Cnt are carried, while the members not named here
    // must be back at their defaults.
    EXPECT_EQ(item, (MyGame::Farm::Data::InventoryData{.ID = "Furniture/Sofa", .Cnt = 2}));
}

TEST(DataDicConverterTest, MissingKeysAndMembersKeepTheirConstructedValues) {
    const GeneralSaveData coinsOnly =
        DataDicConverter::CloudDictToObject<GeneralSaveData>({{"Coins", ServiceValue(77)}});
    EXPECT_EQ(coinsOnly.Coins, 77);
    EXPECT_FALSE(coinsOnly.UserDataVersion);
    EXPECT_FALSE(coinsOnly.SavePoint);
    EXPECT_EQ(coinsOnly.UserShopData.LastSeedShopRefreshDateTime, "0001-01-01 00:00:00");
    EXPECT_TRUE(coinsOnly.UserNotificationData.HasNewInSuperPage);

    // A shop block from a copy that never wrote the claimed seeds: the list is there, and empty.
    const GeneralSaveData shop = DataDicConverter::CloudDictToObject<GeneralSaveData>(
        {{"UserShopData", ServiceValue::FromJson(R"({"DailySeedList": ["Pea"], "HasVisitSeedShop": true})")}});
    EXPECT_EQ(shop.UserShopData.DailySeedList, std::vector<std::string>{"Pea"});
    EXPECT_TRUE(shop.UserShopData.HasClaimedSeeds.empty());
    EXPECT_TRUE(shop.UserShopData.HasVisitSeedShop);
}

TEST(DataDicConverterTest, AFieldThatDoesNotReadIsLoggedAndKeepsItsDefault) {
    struct Case {
        const char* key;
        ServiceValue value;
    };
    // In turn: text that is not JSON, a list with a number among its strings, text for a number, a
    // number for text, and an array where an object belongs.
    const std::vector<Case> cases{
        {"UserShopData", ServiceValue("{ this is not json")},
        {"UserShopData", ServiceValue::FromJson(R"({"DailySeedList": ["Pea", 3]})")},
        {"Coins", ServiceValue("many")},
        {"SavePoint", ServiceValue(12)},
        {"UserPlantData", ServiceValue::FromJson("[1, 2]")},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // The listener holds a reference to this iteration's list, so it has to be removed before
        // the iteration ends.
        const int listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.push_back(std::string(m.text));
        });
        // Gems and AdCoupons are good values beside the bad one; they must arrive, which shows
        // that one failure does not end the reading of the record.
        const GeneralSaveData record = DataDicConverter::CloudDictToObject<GeneralSaveData>(
            {{c.key, c.value}, {"Gems", ServiceValue(5)}, {"AdCoupons", ServiceValue(6)}});
        engine::Log::RemoveListener(listener);

        // Exactly one error per bad field. The check is fatal because the next line reads the
        // first entry.
        ASSERT_EQ(errors.size(), 1u) << c.key;
        EXPECT_THAT(errors[0], HasSubstr(std::string("Failed to load field '") + c.key + "': ")) << c.key;
        EXPECT_EQ(record.Gems, 5) << c.key;
        EXPECT_EQ(record.AdCoupons, 6) << c.key;
        EXPECT_EQ(record.Coins, 0) << c.key;
        EXPECT_FALSE(record.SavePoint) << c.key;
        // In the second case "Pea" is readable and the 3 after it is not. The list must still be
        // empty, so a block that fails partway is dropped whole instead of being left half filled.
        EXPECT_TRUE(record.UserShopData.DailySeedList.empty()) << c.key;
        EXPECT_EQ(record.UserShopData.LastDailySeedClaimDateTime, "0001-01-01 00:00:00") << c.key;
        EXPECT_TRUE(record.UserPlantData.PlantsData.empty()) << c.key;
    }
}

} // namespace
} // namespace JX::Data::test
