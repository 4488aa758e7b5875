/*
 * Covers the small general helpers: random picking and shuffling, minimum and maximum, version
 * numbers, enum parsing, cloning and layer changes. Random results are checked by properties that
 * hold for any draw, never by a particular sequence. A described enum and a described struct stand
 * in for real data where names or fields are needed. The log listener and the runtime are shared
 * state, so the tests that touch them put them back.
 */
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/helpers/ColorExtension.h"
#include "framework/helpers/DeepCloneExtension.h"
#include "framework/helpers/EnumUtil.h"
#include "framework/helpers/RandomPicker.h"
#include "framework/helpers/StringExtension.h"
#include "framework/helpers/StringUtils.h"
#include "framework/helpers/TransformExtensions.h"
#include "framework/helpers/TypeListHelper.h"
#include "framework/helpers/Utils.h"

namespace JX::FromBrel::Utils {
namespace {

enum class Currency { Coin = 0, Gem = 1, AdCoupon = 2 };
// Supplies the names that the parsing tests below look up; their spelling matters because one of
// the two parsers compares case.
constexpr auto Describe(Currency) {
    return std::array{engine::EnumName<Currency>{Currency::Coin, "Coin"},
                      engine::EnumName<Currency>{Currency::Gem, "Gem"},
                      engine::EnumName<Currency>{Currency::AdCoupon, "AdCoupon"}};
}

struct Pack {
    static void Describe(engine::Type<Pack>& type) {
        // The flag keeps note out of the JSON form, which is what lets the clone test tell a copy
        // by way of JSON from a plain member copy.
        type.Field("seeds", &Pack::seeds).Field("note", &Pack::note, engine::FieldFlags::NotInJson);
    }
    std::vector<int> seeds;
    std::string note = "default";
};

} // namespace
} // namespace JX::FromBrel::Utils

ENGINE_REGISTER(JX::FromBrel::Utils::Pack)

namespace JX::FromBrel::Utils {
namespace {

TEST(GeneralUtilitiesTest, RandomPickerNeverRepeatsTheLastPick) {
    // With a single element the rule against repeats cannot hold, so the picker returns it again.
    std::vector<std::string> one{"hello"};
    CommonUtils::Utils::RandomPicker<std::string> single(one);
    EXPECT_EQ(single.GetNew(), "hello");
    EXPECT_EQ(single.GetNew(), "hello");

    std::vector<std::string> lines{"a", "b"};
    CommonUtils::Utils::RandomPicker<std::string> two(lines);
    std::string previous = two.GetNew();
    // Two elements leave just one legal choice each time, so the picks must alternate.
    for (int i = 0; i < 6; ++i) {
        std::string next = two.GetNew();
        EXPECT_NE(next, previous);
        previous = next;
    }

    std::vector<int> many{1, 2, 3, 4, 5};
    CommonUtils::Utils::RandomPicker<int> picker(many);
    int last = picker.GetNew();
    for (int i = 0; i < 50; ++i) {
        int next = picker.GetNew();
        EXPECT_NE(next, last);
        last = next;
    }
}

TEST(GeneralUtilitiesTest, ShufflingKeepsTheSameSequenceAndElements) {
    std::vector<int> clips{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int>& shuffled = Utils::RandomArray(clips);
    // The shuffle works in place and returns the container it was given.
    EXPECT_EQ(&shuffled, &clips);
    // The elements are compared after sorting a copy. The shuffled order itself is not checked,
    // since a shuffle may happen to give back the original order.
    std::vector<int> sorted = clips;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    int lone[] = {9};
    EXPECT_EQ(Utils::RandomArray(std::span<int>(lone))[0], 9);
}

TEST(GeneralUtilitiesTest, MinMaxStartsFromTheBounds) {
    std::vector<int> values{3, 1, 3};
    EXPECT_EQ(Utils::MinMax(values, INT_MIN, INT_MAX), std::make_pair(1, 3));
    // The minimum starts from the upper bound and the maximum from the lower one. With no elements
    // both stay there, so the pair comes back inverted.
    EXPECT_EQ(Utils::MinMax(std::vector<int>{}, INT_MIN, INT_MAX), std::make_pair(INT_MAX, INT_MIN));
    // Ties keep the earlier element: compare pairs by their first member only.
    using P = std::pair<int, char>;
    std::vector<P> tied{{2, 'a'}, {2, 'b'}};
    auto byFirst = [](const P& a, const P& b) { return a.first - b.first; };
    // The first element replaces both bounds, as 2 lies between 0 and 9. The second compares equal
    // and replaces neither.
    auto [low, high] = Utils::MinMax<P>(tied, P{0, '-'}, P{9, '+'}, byFirst);
    EXPECT_EQ(low.second, 'a');
    EXPECT_EQ(high.second, 'a');
}

TEST(GeneralUtilitiesTest, VersionNumbersFromDates) {
    struct Case {
        engine::DateTime when;
        int expected;
    };
    // The digits are a two-digit year, the quarter, the day within the quarter counted from 0,
    // then hour and minute. 15 May 2024, 13:45 is in quarter 2, 30 + 15 - 1 = 44 days in, which
    // gives 24 2 44 1345. 31 December is day 91 of quarter 4.
    for (const Case& c :
         {Case{engine::DateTime(2024, 5, 15, 13, 45), 242441345}, Case{engine::DateTime(2026, 1, 1, 0, 0), 261000000},
          Case{engine::DateTime(2025, 3, 31, 23, 59), 251892359},
          Case{engine::DateTime(2024, 12, 31, 9, 5), 244910905}})
        EXPECT_EQ(Utils::GetVersionNumberFromDateTime(c.when), c.expected) << c.when.ToString();
}

TEST(GeneralUtilitiesTest, EnumsFromText) {
    std::vector<std::string> exceptions;
    int listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
        // Only messages with a trace are collected, which separates logged exceptions from
        // ordinary lines.
        if (!m.trace.empty()) exceptions.emplace_back(m.text);
    });
    engine::Log::SetEcho(false, false);
    Currency currency = Currency::Gem;
    EXPECT_TRUE(Zu::Common::StringExtension::TryConvertToEnum("AdCoupon", currency));
    EXPECT_EQ(currency, Currency::AdCoupon);
    // Text holding a number is taken as the enum's underlying value.
    EXPECT_TRUE(Zu::Common::StringExtension::TryConvertToEnum("1", currency));
    EXPECT_EQ(currency, Currency::Gem);
    EXPECT_FALSE(Zu::Common::StringExtension::TryConvertToEnum("gem", currency));
    // A failed conversion overwrites the output with the value 0; the earlier Gem does not
    // survive.
    EXPECT_EQ(currency, Currency::Coin);
    // The listener refers to a local vector, so it must be gone before the test returns.
    engine::Log::RemoveListener(listener);
    engine::Log::SetEcho(false, true);
    EXPECT_EQ(exceptions.size(), 1u);

    // Unlike the conversion above, this parser ignores case, and it reports failure by throwing.
    EXPECT_EQ(General::EnumUtil::ParseEnum<Currency>("adcoupon"), Currency::AdCoupon);
    EXPECT_THROW(General::EnumUtil::ParseEnum<Currency>("Ruby"), std::invalid_argument);
}

TEST(GeneralUtilitiesTest, SmallHelpers) {
    std::vector<int> data{1, 2, 3, 4};
    // The arguments are a start index and a length. From index 3, two elements would run past the
    // end of four, which throws.
    EXPECT_EQ(Utils::SubArray<int>(data, 1, 2), (std::vector<int>{2, 3}));
    EXPECT_THROW(Utils::SubArray<int>(data, 3, 2), std::out_of_range);

    EXPECT_EQ(StringUtils::Chars().size(), 36u);
    EXPECT_EQ(StringUtils::HexChars().front(), "A");
    // The letters A to F take the indexes 0 to 5, so the digits begin at 6.
    EXPECT_EQ(StringUtils::HexChars()[6], "0");
    std::string code = StringUtils::RandomString(8, StringUtils::HexChars());
    EXPECT_EQ(code.size(), 8u);
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return std::isxdigit(c) && !std::islower(c); }));

    engine::Color faded = ColorExtension::CopyChangeAlpha(engine::Color(0.1f, 0.2f, 0.3f, 1.0f), 0.25f);
    EXPECT_EQ(faded.r, 0.1f);
    EXPECT_EQ(faded.a, 0.25f);

    Pack pack{{1, 2}, "changed"};
    Pack copy = QVCommon::DeepCloneExtension::DeepClone(pack);
    EXPECT_EQ(copy.seeds, pack.seeds);
    EXPECT_EQ(copy.note, "default") << "what the JSON form leaves out comes back at its default";
}

TEST(GeneralUtilitiesTest, LayersChangeOverTheTreeExceptKeptOnes) {
    engine::Runtime::Reset();
    engine::Entity& root = engine::Entity::Create("root");
    engine::Entity& kept = engine::Entity::Create("kept", &root);
    engine::Entity& below = engine::Entity::Create("below", &kept);
    root.SetLayer(5);
    kept.SetLayer(5);
    below.SetLayer(2);
    // Entities on these layers keep them; the list is matched against the current layer, not
    // against the entity.
    const int keep[] = {5};
    TransformExtensions::SetLayerRecursive(root, 8, keep);
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(kept.Layer(), 5);
    EXPECT_EQ(below.Layer(), 8) << "children are visited under a parent that kept its layer";
    engine::Runtime::Reset();
}

} // namespace
} // namespace JX::FromBrel::Utils
