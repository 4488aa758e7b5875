/*
 * Converts between a count of 100 ns ticks and calendar dates, Unix seconds, zoned times and text.
 * Civil turns ticks into year, month and day, and DayNumber goes the other way. Sums, zone changes
 * and Unix conversions saturate in 64 bits first and are then clamped by the tick constructor, so
 * they stop at the ends of the range instead of wrapping. Bad text makes Parse return nullopt,
 * while bad parts make the constructor throw. The overloads without a zone take the clock's
 * current one.
 */
#include "engine/core/time/DateTime.h"

#include "engine/core/time/Clock.h"
#include "engine/core/time/Saturating.h"

#include <charconv>
#include <date/date.h>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {

using namespace time_detail;

namespace {

constexpr std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Day 0 is 0001-01-01.
const date::sys_days FirstDay = date::sys_days(date::year(1) / 1 / 1);

date::year_month_day Civil(std::int64_t ticks) {
    // Ticks are never negative here, so the division rounds down to the day that contains them.
    return date::year_month_day(FirstDay + date::days(ticks / TimeSpan::TicksPerDay));
}

// The inverse of Civil for whole days: 0001-01-02 gives 1.
std::int64_t DayNumber(int year, int month, int day) {
    return (date::sys_days(date::year(year) / month / day) - FirstDay).count();
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(Clamp(ticks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    // The month is tested before DaysInMonth is called, so a bad month is reported together with
    // the whole date.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw std::out_of_range(fmt::format("DateTime: no such date {:04}-{:02}-{:02}", year, month, day));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range(
            fmt::format("DateTime: no such time {:02}:{:02}:{:02}.{:03}", hour, minute, second, millisecond));
    // No clamp is needed: the latest parts that pass the checks, 9999-12-31 23:59:59.999, still
    // lie below MaxTicks.
    _ticks = DayNumber(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The product and the sum may each hit the 64-bit limit; the constructor then brings the
    // result to MinValue or MaxValue.
    return DateTime(SaturatingAdd(UnixEpochTicks, SaturatingMul(seconds, TimeSpan::TicksPerSecond)), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(SaturatingAdd(UnixEpochTicks, SaturatingMul(milliseconds, TimeSpan::TicksPerMillisecond)),
                    DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range(fmt::format("DateTime: no month {}", month));
    return static_cast<int>(static_cast<unsigned>((date::year(year) / month / date::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(Civil(_ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(_ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(_ticks).day()));
}

int DateTime::DayOfWeek() const {
    // This encoding counts from Sunday as 0. Day 0 is a Monday and gives 1.
    return static_cast<int>(date::weekday(FirstDay + date::days(_ticks / TimeSpan::TicksPerDay)).c_encoding());
}

int DateTime::DayOfYear() const {
    const auto civil = Civil(_ticks);
    // Counts the days since 1 January of the same year, then adds one: 1 February is 31 days on
    // and gives 32.
    return static_cast<int>(_ticks / TimeSpan::TicksPerDay - DayNumber(static_cast<int>(civil.year()), 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind);
}

// One tick before the epoch, since is -1: the quotient is 0 and the remainder negative, so the
// result is -1. Exactly one second before, the remainder is 0 and the quotient -1 stands.
std::int64_t DateTime::ToUnixSeconds() const {
    const std::int64_t since = _ticks - UnixEpochTicks;
    // Floor, so that instants before 1970 round towards the past as well.
    return since / TimeSpan::TicksPerSecond - (since % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
}

DateTime DateTime::ToLocalTime(const TimeZone& zone) const {
    // A local value comes back as it is, whatever the zone, so this cannot move a time from one
    // zone to another.
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(SaturatingAdd(_ticks, zone.OffsetAtUtc(_ticks).Ticks()), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime(const TimeZone& zone) const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The ticks are still local at this point, so the offset is looked up by local time, unlike in
    // ToLocalTime.
    return DateTime(SaturatingSub(_ticks, zone.OffsetAtLocal(_ticks).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime(SaturatingAdd(_ticks, span.Ticks()), _kind);
}
DateTime DateTime::operator-(TimeSpan span) const {
    return DateTime(SaturatingSub(_ticks, span.Ticks()), _kind);
}

std::string DateTime::ToString(const TimeZone& zone) const {
    const auto civil = Civil(_ticks);
    // The fraction is the ticks within the second, padded to seven digits: 5 ticks print as
    // .0000005.
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", static_cast<int>(civil.year()),
                                   static_cast<unsigned>(civil.month()), static_cast<unsigned>(civil.day()), Hour(),
                                   Minute(), Second(), _ticks % TimeSpan::TicksPerSecond);
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        const std::int64_t offset = zone.OffsetAtLocal(_ticks).Ticks() / TimeSpan::TicksPerMinute;
        // The sign is printed apart from the hours, since an offset of -30 minutes has zero whole
        // hours and would lose it. It gives -00:30, and -150 gives -02:30.
        const std::int64_t magnitude = offset < 0 ? -offset : offset;
        text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    return text;
}

namespace {

// Reads exactly `count` digits and consumes them only on success. Callers ask for two or four,
// which an int holds easily.
std::optional<int> ReadDigits(std::string_view& text, std::size_t count) {
    if (text.size() < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(count);
    return value;
}

// Consumes the character only when it matches, so Parse can use it to probe for optional parts and
// carry on with the same text if they are absent.
bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text, const TimeZone& zone) {
    const auto year = ReadDigits(text, 4);
    if (!year || !Expect(text, '-')) return std::nullopt;
    const auto month = ReadDigits(text, 2);
    if (!month || !Expect(text, '-')) return std::nullopt;
    const auto day = ReadDigits(text, 2);
    if (!day) return std::nullopt;
    // The month has to be checked before DaysInMonth, which throws for a bad one; Parse would then
    // throw instead of returning nullopt.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    std::int64_t ticks = DayNumber(*year, *month, *day) * TimeSpan::TicksPerDay;

    // After a T the hour and minute are required, seconds are optional, and a fraction may only
    // follow seconds. Without a T the time is midnight, and a zone suffix may still follow the
    // date.
    if (Expect(text, 'T')) {
        const auto hour = ReadDigits(text, 2);
        if (!hour || *hour > 23 || !Expect(text, ':')) return std::nullopt;
        const auto minute = ReadDigits(text, 2);
        if (!minute || *minute > 59) return std::nullopt;
        int second = 0;
        std::int64_t fraction = 0;
        if (Expect(text, ':')) {
            const auto read = ReadDigits(text, 2);
            if (!read || *read > 59) return std::nullopt;
            second = *read;
            if (Expect(text, '.')) {
                int digits = 0;
                while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
                    // Digits past the seventh are below a tick and are dropped.
                    if (digits < 7) fraction = fraction * 10 + (text.front() - '0');
                    // Counts dropped digits too, so the padding below runs only for short
                    // fractions. For .5 the fraction is 5 after one digit, and six multiplications
                    // make it 5,000,000 ticks, half a second.
                    ++digits;
                    text.remove_prefix(1);
                }
                if (digits == 0) return std::nullopt;
                for (; digits < 7; ++digits)
                    fraction *= 10;
            }
        }
        ticks += *hour * TimeSpan::TicksPerHour + *minute * TimeSpan::TicksPerMinute +
                 second * TimeSpan::TicksPerSecond + fraction;
    }

    // What remains decides the kind: nothing means unspecified, Z means UTC, and anything else
    // must be a signed offset.
    if (text.empty()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (text == "Z") return DateTime(ticks, DateTimeKind::Utc);
    const char sign = text.front();
    if (sign != '+' && sign != '-') return std::nullopt;
    text.remove_prefix(1);
    const auto hours = ReadDigits(text, 2);
    if (!hours || *hours > 14 || !Expect(text, ':')) return std::nullopt;
    const auto minutes = ReadDigits(text, 2);
    if (!minutes || *minutes > 59 || !text.empty()) return std::nullopt;
    const std::int64_t offset = (*hours * TimeSpan::TicksPerHour + *minutes * TimeSpan::TicksPerMinute);
    // A positive offset is ahead of UTC, so it is subtracted: 12:00+02:00 becomes 10:00 UTC. Near
    // either end of the range the constructor clamps the result.
    const DateTime utc(sign == '+' ? ticks - offset : ticks + offset, DateTimeKind::Utc);
    // The written offset is not kept; the result carries the offset that `zone` has at that
    // instant.
    return utc.ToLocalTime(zone);
}

std::string DateTime::ToString() const {
    return ToString(Clock::Zone());
}
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return Parse(text, Clock::Zone());
}

} // namespace engine
