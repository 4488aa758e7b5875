/*
 * Pins down the exact text and numbers that the formatting, parsing, vector and currency helpers
 * give. Saved forms are written and read back, while malformed input leads to a fallback, a
 * largest value or an exception, depending on the helper. These tests are mostly tables of input
 * and expected output and need no runtime. The counting test is the exception: it animates a text
 * component, so it steps frames and resets the runtime before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CurrencyExtension.h"
#include "framework/helpers/DateTimeExtension.h"
#include "framework/helpers/DictionaryExtension.h"
#include "framework/helpers/TimeSpanExtension.h"
#include "framework/helpers/Vector3Extension.h"
#include "framework/helpers/Vector3Helper.h"

#include <clocale>
#include <locale>
#include <map>

namespace QVCommon {
namespace {

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTimeExtensionTest, SavedDatesReadBackUnderAnyLocale) {
    // The process locale must not reach the saved form; a locale this machine lacks leaves the test as it was.
    const std::locale before = std::locale::global(std::locale::classic());
    for (const char* name : {"ar_SA.UTF-8", "th_TH.UTF-8", "fa_IR.UTF-8", "de_DE.UTF-8"}) {
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
        }
        // Tried apart from the C++ locale, since C library formatting reads this one. For an
        // unknown name setlocale returns null and changes nothing.
        std::setlocale(LC_ALL, name);
        const DateTime date(2024, 3, 5, 7, 8, 9);
        const std::string text = DateTimeExtension::ToFormatString(date);
        // EXPECT and not ASSERT, because an early return would skip the restoring lines below and
        // leave a foreign locale for the other tests.
        EXPECT_EQ(text, "2024-03-05 07:08:09") << name;
        EXPECT_EQ(DateTimeExtension::ToDateTime(text), date) << name;
    }
    std::setlocale(LC_ALL, "C");
    std::locale::global(before);
}

TEST(DateTimeExtensionTest, OnlyTheExactPatternReadsAndEverythingElseGivesTheFallback) {
    const DateTime date(2024, 3, 5, 7, 8, 9);
    const DateTime fallback(2000, 1, 1);
    struct Case {
        // Absent text is a case of its own, distinct from empty text, though both give the
        // fallback.
        std::optional<std::string_view> text;
        DateTime expected;
    };
    // Only white space around the text is forgiven. Missing leading zeros, other separators, a day
    // that does not exist such as 30 February, and digits outside ASCII are all refused.
    const Case cases[] = {
        {" \t2024-03-05 07:08:09  ", date},
        {"2024-3-05 07:08:09", fallback},
        {"2024-03-05 7:08:09", fallback},
        {"2024-03-05T07:08:09", fallback},
        {"2024-02-30 00:00:00", fallback},
        {"2024-03-05 07.08.09", fallback},
        {"", fallback},
        {std::nullopt, fallback},
        {"٢٠٢٤-03-05 07:08:09", fallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeExtension::ToDateTime(c.text, fallback), c.expected) << c.text.value_or("<none>");
    // Without a fallback argument, unreadable text gives the largest date.
    EXPECT_EQ(DateTimeExtension::ToDateTime("garbage"), DateTime::MaxValue());
}

TEST(TimeSpanExtensionTest, CountdownFormats) {
    // The leading 0 is the day count; hours above 23 are passed as they are and roll over into
    // days.
    const auto span = [](int h, int m, int s, int ms = 0) { return TimeSpan::FromParts(0, h, m, s, ms); };
    struct Case {
        TimeSpan value;
        const char* clock;
        const char* clean;
        const char* hhmm;
    };
    // Days are folded back into hours, so 26 hours print as 26 and 100 hours widen the field to
    // three digits. The clean form leaves out parts that are zero, which makes a zero span an
    // empty string. The hours-and-minutes form always shows minutes and drops seconds, so 5 s
    // become 0m. Fractions are cut and not rounded: 59.9 s stay 59.
    const Case cases[] = {
        {span(26, 5, 7), "26:05:07", "26h 5m 7s", "26h 5m"},        {span(0, 0, 5), "00:00:05", "5s", "0m"},
        {span(100, 0, 0), "100:00:00", "100h", "100h 0m"},          {span(1, 0, 5), "01:00:05", "1h 5s", "1h 0m"},
        {span(1, 59, 59, 900), "01:59:59", "1h 59m 59s", "1h 59m"}, {span(0, 0, 0), "00:00:00", "", "0m"},
        {span(2, 30, 59), "02:30:59", "2h 30m 59s", "2h 30m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpanExtension::ToGorbClockFormat(c.value), c.clock);
        EXPECT_EQ(TimeSpanExtension::ToGorbCleanFormat(c.value), c.clean);
        EXPECT_EQ(TimeSpanExtension::ToGorbCleanFormatHHmm(c.value), c.hhmm);
    }
}

TEST(TimeSpanExtensionTest, TheConstantFormReadsBackAndBadTextGivesTheLargestSpan) {
    const TimeSpan span = TimeSpan::FromParts(1, 2, 3, 4);
    EXPECT_EQ(TimeSpanExtension::ToFormatString(span), "1.02:03:04");
    EXPECT_EQ(TimeSpanExtension::ToTimeSpan(std::string_view(" 1.02:03:04 ")), span);
    EXPECT_EQ(TimeSpanExtension::ToTimeSpan(std::string_view("tomorrow")), TimeSpan::MaxValue());
    // Parts may exceed their usual range: 90 minutes become 1 h 30 min.
    EXPECT_EQ(TimeSpanExtension::ToTimeSpan(0, 90, 0), TimeSpan::FromParts(0, 1, 30, 0));
    // An hour count too large for a span gives the largest span and does not wrap around.
    EXPECT_EQ(TimeSpanExtension::ToTimeSpan(std::numeric_limits<int>::max(), 0, 0), TimeSpan::MaxValue());
}

TEST(DictionaryExtensionTest, EntriesInTheMapsOrder) {
    // Listed with b first on purpose: std::map sorts by key, so the text has to begin with a.
    const std::vector<std::pair<std::string, std::optional<std::string>>> values{{"b", "x"}, {"a", std::nullopt}};
    EXPECT_EQ(DictionaryExtension::DictToString(std::map<std::string, int>{{"a", 1}, {"b", 2}}), " - a=1 - b=2");
    std::map<std::string, std::optional<std::string>> map(values.begin(), values.end());
    // Maps of optional strings have a layout of their own, with a break before each entry, a space
    // after it and a marker for a missing value.
    EXPECT_EQ(DictionaryExtension::DictToString(map), "<br> - a=<null> <br> - b=x ");
}

TEST(Vector3HelperTest, PlaneAngles) {
    // Clockwise turns are positive here, so going from the x axis to the y axis, a
    // counter-clockwise quarter turn, gives -90.
    EXPECT_FLOAT_EQ(Vector3Extension::GetCWAngleInPlane({1, 0}, {0, 1}), -90.0f);
    EXPECT_FLOAT_EQ(Vector3Extension::GetCWAngleInPlane({0, 1}, {1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Vector3Extension::GetCWAngleInPlane({1, 0}, {-1, 0}), 180.0f);
    EXPECT_FLOAT_EQ(Vector3Extension::GetCWAngleInPlane({0, 0}, {1, 0}), 0.0f);
    // The sign depends on the normal: the same turn from x to y is +90 about +z and -90 about -z.
    EXPECT_FLOAT_EQ(Vector3Helper::GetAngleInPlane({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(Vector3Helper::GetAngleInPlane({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90.0f);
    // A zero vector gives 90 here, whereas the planar form above gives 0.
    EXPECT_FLOAT_EQ(Vector3Helper::GetAngleInPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f);
    // Normalised, this vector and its opposite have a dot product that rounds to just below -1.
    const engine::Vector3 v{1.77319586f, 8.26966286f, 2.54216862f};
    // An arc cosine of a value below -1 is NaN, so the expected 180 also shows that the rounding
    // error does no harm.
    EXPECT_FLOAT_EQ(Vector3Helper::GetAngleInPlane(v, {-v.x, -v.y, -v.z}, {0, 0, 1}), 180.0f);
}

TEST(Vector3ExtensionTest, MagnitudesAndSigns) {
    // A zero vector has no direction to stretch along, so it stays zero despite the minimum length
    // of 1.
    EXPECT_EQ(Vector3Extension::CopyClampMagnitude({0, 0, 0}, 1, 2).SqrMagnitude(), 0.0f);
    // A length of 5 is cut to the maximum of 2; the length of 0.5 on the next line is raised to
    // the minimum of 1.
    EXPECT_FLOAT_EQ(Vector3Extension::CopyClampMagnitude({3, 4, 0}, 1, 2).Magnitude(), 2.0f);
    EXPECT_FLOAT_EQ(Vector3Extension::CopyClampMagnitude({0.3f, 0.4f, 0}, 1, 2).Magnitude(), 1.0f);
    // Each component takes the sign of the old one and the size of the new one. Zero counts as
    // positive, so y becomes 4.
    const engine::Vector3 mirrored = Vector3Extension::CopySignAndChangeXYZ({-1, 0, 2}, 3, 4, 5);
    EXPECT_EQ(mirrored.x, -3.0f);
    EXPECT_EQ(mirrored.y, 4.0f);
    EXPECT_EQ(mirrored.z, 5.0f);
    EXPECT_TRUE(Vector3Extension::Approximate({1, 2, 3}, {1, 2, 3}));
    // The tolerance has to be smaller than a difference of 0.0001 in one component.
    EXPECT_FALSE(Vector3Extension::Approximate({1, 2, 3}, {1, 2, 3.0001f}));
}

} // namespace
} // namespace QVCommon

namespace Zu::Common {
namespace {

TEST(CurrencyExtensionTest, AmountsAreGroupedByThreeAndReadBack) {
    for (const auto& [value, text] : std::vector<std::pair<int, std::string>>{
             {999, "999"}, {1000, "1'000"}, {1234567, "1'234'567"}, {-1234, "-1'234"}, {0, "0"}}) {
        EXPECT_EQ(CurrencyExtension::ToCurrencyString(value), text);
        EXPECT_EQ(CurrencyExtension::FromCurrencyStringToInt(text), value);
    }
    // The smallest int has no positive counterpart in int, so its digits cannot come from simply
    // negating it.
    EXPECT_EQ(CurrencyExtension::ToCurrencyString(std::numeric_limits<int>::min()), "-2'147'483'648");
    // A separator of another kind, surrounding space, a trailing sign, a fraction, a lone sign or
    // a leading separator is malformed, and so is empty text.
    for (const char* bad : {"1,000", " 1000", "1000-", "1.5", "", "-", "'1"})
        EXPECT_THROW(CurrencyExtension::FromCurrencyStringToInt(bad), std::invalid_argument) << bad;
    // Well formed but larger than an int can hold, which is reported by a different exception
    // type.
    EXPECT_THROW(CurrencyExtension::FromCurrencyStringToInt("9'999'999'999"), std::out_of_range);
}

TEST(CurrencyExtensionTest, CountingEndsAtTheShareOfTheWay) {
    engine::Runtime::Reset();
    engine::Text& text = engine::Entity::Create("coins").AddComponent<engine::Text>();
    // Counting starts from the number in the text and stops at half the way: 100 towards 200 ends
    // at 150, and 100 towards 101 ends at 100.5, shown as 100.
    for (const auto& [end, shown] : std::vector<std::pair<int, std::string>>{{200, "150"}, {101, "100"}}) {
        text.SetText("100");
        (void)CurrencyExtension::ChangeNumberTo(text, end, 0.2f, 0.5f);
        // Half a second of frames, well past the 0.2 s the counting takes.
        for (int i = 0; i < 5; ++i)
            engine::Runtime::Frame(0.1);
        EXPECT_EQ(text.Value(), shown);
    }
    text.SetText("lots");
    // The start value is read inside the call, so text that is not a number throws at once and not
    // in a later frame.
    EXPECT_THROW((void)CurrencyExtension::ChangeNumberTo(text, 5, 0.2f, 0.5f), std::invalid_argument);
    engine::Runtime::Reset();
}

} // namespace
} // namespace Zu::Common
