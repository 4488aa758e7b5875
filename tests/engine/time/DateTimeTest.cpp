/*
 * Holds dates, zone changes, their text and the clock to fixed expected values. A date is a count
 * of ticks with a kind beside it, and zone changes and text take the zone as an argument, so those
 * results do not follow the machine's own zone. The Paris cases do need the tz database of the
 * system. The clock's sources are static state, so the last test puts the defaults back before it
 * ends.
 */
#include "engine/core/time/DateTime.h"
#include "engine/core/time/Clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using engine::TimeZone;

TEST(DateTime, CalendarFieldsAndUnixTime) {
    const DateTime leapDay(2024, 2, 29, 13, 14, 15, 16, DateTimeKind::Utc);
    EXPECT_EQ(leapDay.Year(), 2024);
    EXPECT_EQ(leapDay.Month(), 2);
    EXPECT_EQ(leapDay.Day(), 29);
    EXPECT_EQ(leapDay.Hour(), 13);
    EXPECT_EQ(leapDay.Minute(), 14);
    EXPECT_EQ(leapDay.Second(), 15);
    EXPECT_EQ(leapDay.Millisecond(), 16);
    EXPECT_EQ(leapDay.DayOfWeek(), 4); // a Thursday
    // January's 31 days and 29 of February make 60, counting from 1.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709212455);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1709212455016), leapDay);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToUnixSeconds(), -1);
    // One tick before the epoch already belongs to second -1: seconds round down, not towards
    // zero, which would give 0.
    EXPECT_EQ((DateTime::FromUnixSeconds(0) - TimeSpan(1)).ToUnixSeconds(), -1);
    // A millisecond is 10,000 ticks, so 9999 more than the last whole millisecond land on the very
    // last tick.
    EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59, 999) + TimeSpan(9999));
    // Parts out of range throw instead of rolling over into the next month, year or day.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), std::out_of_range);
}

TEST(DateTime, SumsAndZoneChangesSaturateAtTheExtremes) {
    // The offset is added on the way to local time and taken off on the way to UTC. So +14 hours
    // passes the last date going to local time, and -12 hours passes it going to UTC; the first
    // date is the mirror image.
    const TimeZone east = TimeZone::Fixed(TimeSpan::FromHours(14));
    const TimeZone west = TimeZone::Fixed(TimeSpan::FromHours(-12));
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan::MaxValue(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan(1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue() + TimeSpan::MinValue(), DateTime::MinValue());
    // The smallest span has no exact positive counterpart, so a subtraction done by negating and
    // adding must not wrap round to the wrong end.
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::MinValue(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan(DateTime::MaxTicks));
    // These counts overflow 64 bits once scaled to ticks, so the limit has to hold for the scaling
    // too, not just for the finished date.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().WithKind(DateTimeKind::Utc).ToLocalTime(east), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().WithKind(DateTimeKind::Utc).ToLocalTime(west), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().WithKind(DateTimeKind::Local).ToUniversalTime(east), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().WithKind(DateTimeKind::Local).ToUniversalTime(west), DateTime::MaxValue());
}

TEST(DateTime, ZoneChangesFollowDaylightSaving) {
    const auto paris = TimeZone::Find("Europe/Paris");
    // Stops the test here, because the lines below dereference the zone.
    ASSERT_TRUE(paris.has_value()) << "the system tz database is missing";
    EXPECT_FALSE(TimeZone::Find("Nowhere/Atlantis").has_value());
    // 2024-03-31 01:00 UTC the clocks went from 02:00 to 03:00.
    const DateTime before(2024, 3, 31, 0, 59, 0, 0, DateTimeKind::Utc);
    const DateTime after(2024, 3, 31, 1, 0, 0, 0, DateTimeKind::Utc);
    // Paris is one hour ahead of UTC until the change and two from then on, so the single minute
    // between the two dates shows as 01:59 and 03:00.
    EXPECT_EQ(before.ToLocalTime(*paris), DateTime(2024, 3, 31, 1, 59, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(after.ToLocalTime(*paris), DateTime(2024, 3, 31, 3, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(after.ToLocalTime(*paris).Kind(), DateTimeKind::Local);
    EXPECT_EQ(after.ToLocalTime(*paris).ToUniversalTime(*paris), after);
    // The offset comes from the date converted, not from today: two hours in July, one in January.
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(*paris),
              DateTime(2024, 7, 1, 10, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(*paris),
              DateTime(2024, 1, 1, 11, 0, 0, 0, DateTimeKind::Utc));
}

TEST(DateTime, TextRoundTripsTicksAndKind) {
    const auto paris = TimeZone::Find("Europe/Paris");
    ASSERT_TRUE(paris.has_value());
    // The 1234567 ticks are 0.1234567 s, finer than the milliseconds the constructor with fields
    // takes, so they are added to the tick count.
    const DateTime summer(DateTime(2024, 7, 1, 12, 30, 0).Ticks() + 1234567, DateTimeKind::Local);
    const struct {
        DateTime Value;
        const char* Text;
    } cases[] = {
        {DateTime(2024, 2, 29, 13, 14, 15, 16, DateTimeKind::Utc), "2024-02-29T13:14:15.0160000Z"},
        {DateTime(1, 1, 1), "0001-01-01T00:00:00.0000000"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
        {summer, "2024-07-01T12:30:00.1234567+02:00"},
    };
    for (const auto& c : cases) {
        // The zone matters for the Local case, which writes its offset, +02:00 in July. Utc ends
        // in Z, and a date without a kind has no ending.
        EXPECT_EQ(c.Value.ToString(*paris), c.Text);
        const auto parsed = DateTime::Parse(c.Text, *paris);
        ASSERT_TRUE(parsed.has_value()) << c.Text;
        // Ticks and kind are compared one by one because equal dates may differ in kind, as the
        // Clock test below shows.
        EXPECT_EQ(parsed->Ticks(), c.Value.Ticks()) << c.Text;
        EXPECT_EQ(parsed->Kind(), c.Value.Kind()) << c.Text;
    }
    // An offset other than the zone's names the same instant, seen in the zone.
    EXPECT_EQ(DateTime::Parse("2024-07-01T10:30:00+00:00", *paris), DateTime(2024, 7, 1, 12, 30, 0));
    // A date without a time means midnight.
    EXPECT_EQ(DateTime::Parse("2024-07-01", *paris), DateTime(2024, 7, 1));
    // In order: nothing, a one-digit month, a day that does not exist, hour 25, a point without
    // digits, a cut-off offset, a space for the T, and year 0.
    for (const char* bad : {"", "2024-7-01", "2024-02-30", "2024-07-01T25:00", "2024-07-01T10:30:00.",
                            "2024-07-01T10:30:00+2", "2024-07-01 10:30", "0000-01-01"})
        EXPECT_FALSE(DateTime::Parse(bad, *paris).has_value()) << bad;
}

TEST(Clock, InjectedSourcesReplaceTheDevice) {
    const DateTime fixed(2030, 5, 6, 7, 8, 9, 0, DateTimeKind::Utc);
    // The source refers to a local of this test, so it has to be taken out again before the test
    // returns.
    Clock::SetUtcSource([&] { return fixed; });
    Clock::SetZone(TimeZone::Fixed(TimeSpan::FromHours(-3)));
    Clock::SetRealTimeSource([] { return 42.5; });
    EXPECT_EQ(Clock::UtcNow(), fixed);
    // 07:08:09 less three hours. The expected date has no kind, so the kind is checked on its own
    // below.
    EXPECT_EQ(Clock::Now(), DateTime(2030, 5, 6, 4, 8, 9));
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::RealTimeSinceStart(), 42.5);

    // An empty source or zone brings back the device's own.
    Clock::SetUtcSource(nullptr);
    Clock::SetZone(std::nullopt);
    Clock::SetRealTimeSource(nullptr);
    // The two clocks are read one after the other, so they are compared with a margin and not for
    // equality.
    EXPECT_LT((Clock::UtcNow() - Clock::DeviceUtcNow()).Duration(), TimeSpan::FromSeconds(5));
    EXPECT_GE(Clock::RealTimeSinceStart(), 0.0);
    EXPECT_GT(Clock::UtcNow().Year(), 2020);
}
