/*
 * Checks that spans stop at their limits instead of wrapping, split into signed parts and come
 * back unchanged from text. A span is a signed 64-bit count of ticks, which reaches one tick
 * further below zero than above, and several cases turn on that tick. The text test swaps the
 * global locale of the process, so it has to put the old one back.
 */
#include "engine/core/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>

using engine::TimeSpan;

TEST(TimeSpan, SumsAndScalingsSaturateInsteadOfWrapping) {
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::MinValue() + TimeSpan(1), TimeSpan(TimeSpan::MinValue().Ticks() + 1));
    // The exact result would be one tick above the maximum, so it is clipped.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MaxValue() * 2.0, TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MaxValue() * -2.0, TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::FromSeconds(1) / 0.0, TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
    // NaN lies on neither side, so there is no limit to clip it to and it becomes zero.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    // The largest span holds 10,675,199 whole days, well below 20 million.
    EXPECT_EQ(TimeSpan::FromParts(20'000'000, 0, 0, 0), TimeSpan::MaxValue());
}

TEST(TimeSpan, ComponentsCarryTheSign) {
    const TimeSpan span = -TimeSpan::FromParts(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
}

namespace {
// A locale that writes numbers with a decimal comma and thousands groups.
struct CommaPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: through this locale 10675199 would be written 10.675.199.
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

TEST(TimeSpan, TextRoundTripsIndependentOfLocale) {
    // The new locale owns the facet and deletes it, so nothing here has to.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
    const struct {
        TimeSpan Span;
        const char* Text;
    } cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromParts(0, 1, 2, 3), "01:02:03"},
        {TimeSpan::FromParts(3, 4, 5, 6, 7), "3.04:05:06.0070000"},
        {-TimeSpan::FromSeconds(1.5), "-00:00:01.5000000"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Span.ToString(), c.Text);
        EXPECT_EQ(TimeSpan::Parse(c.Text), c.Span) << c.Text;
    }
    // The loop uses EXPECT and not ASSERT, so a failing case still gets as far as this line.
    std::locale::global(previous);
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5"), TimeSpan::FromMilliseconds(1500));
    // 10675199.02:48:05.4775808 is one tick too long without a sign, though the same digits after
    // a minus are the smallest span.
    for (const char* bad : {"", "1:00", "24:00:00", "00:60:00", "00:00:00.", "x", "10675199.02:48:05.4775808",
                            "99999999.00:00:00", "00:00:00 "})
        EXPECT_FALSE(TimeSpan::Parse(bad).has_value()) << bad;
}
