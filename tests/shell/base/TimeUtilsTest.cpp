/*
 * Checks how the next refresh moment is picked from a list of times of day, and that the result
 * keeps the date's kind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/base/TimeUtils.h"

namespace JX::Shell {
namespace {

using engine::DateTime;
using engine::TimeSpan;

TEST(TimeUtilsTest, TheNextRefreshIsTheNearestTimeOfDayStrictlyAfterTheMoment) {
    const TimeSpan four = TimeSpan::FromHours(4);
    const TimeSpan eight = TimeSpan::FromHours(20);
    struct Case {
        DateTime date;
        std::vector<TimeSpan> times;
        DateTime expected;
    };
    // A moment exactly on 04:00 moves to the next day, while 03:59 gets the same day's 04:00. The
    // two-time lists are out of order on purpose: 10:00 must find 20:00, and 21:00 must wrap to
    // 04:00 tomorrow. No times at all give the minimum date.
    const Case cases[] = {
        {DateTime(2024, 5, 1, 4, 0), {four}, DateTime(2024, 5, 2, 4, 0)},
        {DateTime(2024, 5, 1, 3, 59), {four}, DateTime(2024, 5, 1, 4, 0)},
        {DateTime(2024, 5, 1, 10, 0), {eight, four}, DateTime(2024, 5, 1, 20, 0)},
        {DateTime(2024, 5, 1, 21, 0), {eight, four}, DateTime(2024, 5, 2, 4, 0)},
        {DateTime(2024, 12, 31, 23, 0), {four}, DateTime(2025, 1, 1, 4, 0)},
        {DateTime(2024, 5, 1, 10, 0), {}, DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        EXPECT_EQ(TimeUtils::GetClosestUpdateDateTime(c.date, c.times), c.expected);
    }
}

TEST(TimeUtilsTest, TheRefreshKeepsTheKindOfTheMoment) {
    DateTime utc(2024, 5, 1, 3, 0, 0, 0, engine::DateTimeKind::Utc);
    const TimeSpan four = TimeSpan::FromHours(4);
    // The braces form a span over the single value, which must stay alive during the call.
    EXPECT_EQ(TimeUtils::GetClosestUpdateDateTime(utc, {&four, 1}).Kind(), engine::DateTimeKind::Utc);
}

} // namespace
} // namespace JX::Shell
