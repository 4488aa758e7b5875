/*
 * Round-trips a small family of records through JSON and binary, then checks ordered maps, random
 * ranges and rounding. The record types describe their fields to a Type object, and the
 * registrations below let a "$type" tag in content choose which kind of Reward a Chest holds. The
 * tests build or read a Chest, send it through Serialize and compare what comes back. The random
 * test changes static state in Random, so it takes its fixed source out again before it ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Poly.h"

namespace engine {
namespace {

/// A reward of some kind, stored by its type's name.
struct Reward : Record {
    static void Describe(Type<Reward>& type) { type.Field("amount", &Reward::amount); }
    int amount = 0;
};
struct CoinReward : Reward {
    static void Describe(Type<CoinReward>& type) { type.Base<Reward>().Field("sparkle", &CoinReward::sparkle); }
    bool sparkle = false;
};
struct Unrelated : Record {
    static void Describe(Type<Unrelated>&) {}
};
struct Chest {
    static void Describe(Type<Chest>& type) { type.Field("reward", &Chest::reward).Field("labels", &Chest::labels); }
    Poly<Reward> reward;
    OrderedMap<int> labels;
};

} // namespace
} // namespace engine

ENGINE_REGISTER(engine::Reward)
ENGINE_REGISTER(engine::CoinReward)
ENGINE_REGISTER(engine::Unrelated)
ENGINE_REGISTER(engine::Chest)

namespace engine {
namespace {

TEST(ValuesTest, PolymorphicRecordsKeepTheirTypeAndCopyDeeply) {
    auto coins = std::make_unique<CoinReward>();
    coins->amount = 5;
    coins->sparkle = true;
    Chest chest{Poly<Reward>(std::move(coins)), {}};
    for (bool binary : {false, true}) {
        Chest back;
        if (binary)
            Serialize::FromBinary(Serialize::ToBinary(chest), back);
        else
            Serialize::FromJson(Serialize::ToJson(chest), back);
        // A plain Reward in place of the CoinReward would make this cast null, so the assertion
        // has to stop the test before read is used.
        auto* read = dynamic_cast<CoinReward*>(back.reward.Get());
        ASSERT_NE(read, nullptr) << binary;
        EXPECT_EQ(read->amount, 5);
        EXPECT_TRUE(read->sparkle);
    }
    // The copy must own a reward of its own. If both chests pointed at one object, writing 9
    // through the copy would change the 5 in the original.
    Chest copy = chest;
    copy.reward->amount = 9;
    EXPECT_EQ(chest.reward->amount, 5);
}

TEST(ValuesTest, RecordTagsComeFromTheRegistryOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"reward": {"$type": "engine::Nothing"}})", "is no registered record type"},
        {R"({"reward": {"$type": "engine::Unrelated"}})", "is no kind of"},
        {R"({"reward": {"amount": 1}})", "needs its \"$type\""},
    };
    for (auto [json, message] : cases) {
        Chest chest;
        try {
            Serialize::FromJson(json, chest);
            // Does not return, unlike FAIL, so the remaining cases still run.
            ADD_FAILURE() << json;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    Chest empty;
    Serialize::FromJson(R"({"reward": null})", empty);
    EXPECT_FALSE(empty.reward);
}

TEST(ValuesTest, MapsKeepTheOrderContentWrote) {
    Chest chest;
    Serialize::FromJson(R"({"labels": {"zebra": 1, "apple": 2, "mango": 3}})", chest);
    std::vector<std::string> keys;
    for (const auto& [key, value] : chest.labels)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zebra", "apple", "mango"}));
    EXPECT_EQ(Serialize::ToJson(chest.labels), R"({"zebra":1,"apple":2,"mango":3})");
    EXPECT_THROW(Serialize::FromJson(R"({"labels": {"a": 1, "a": 2}})", chest), ContentError);
}

TEST(ValuesTest, RandomBoundsAndRounding) {
    Random::Seed(7);
    bool sawLower = false, sawUpper = false;
    for (int i = 0; i < 2000; ++i) {
        int value = Random::Range(0, 3);
        ASSERT_TRUE(value >= 0 && value < 3) << "the upper bound is left out";
        sawLower |= value == 0;
        sawUpper |= value == 2;
    }
    EXPECT_TRUE(sawLower && sawUpper);
    // An empty range gives back its bound, although the upper bound is otherwise left out.
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Float ranges include their upper end.
    Random::SetSource([] { return ~uint64_t(0); });
    // With all 64 bits set the source gives its largest draw, which must land on 2.0 itself.
    EXPECT_EQ(Random::Range(1.0f, 2.0f), 2.0f);
    // The constant source is static state and would otherwise outlast this test.
    Random::SetSource({});
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and 0.5 gives 0.
    const std::pair<float, int> halves[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (auto [value, rounded] : halves)
        EXPECT_EQ(Mathf::RoundToInt(value), rounded) << value;
}

} // namespace
} // namespace engine
