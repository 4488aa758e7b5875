#pragma once

#include "engine/core/time/TimeSpan.h"
#include "engine/core/time/TimeZone.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether a DateTime is in UTC, in the local zone, or not said.
enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar date and time of day in 100 ns ticks since 0001-01-01 00:00, up to the end of year 9999.
/// Sums and zone changes saturate at MinValue and MaxValue; comparisons look at the ticks only.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    /// Ticks outside 0..MaxTicks are clamped.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Throws std::out_of_range for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    /// 1 to 366.
    int DayOfYear() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;

    /// Seconds and milliseconds since 1970-01-01 00:00 of these ticks, taken as UTC; earlier dates give negatives.
    std::int64_t ToUnixSeconds() const;

    /// An unspecified value counts as UTC here.
    DateTime ToLocalTime(const TimeZone& zone) const;
    /// An unspecified value counts as local here.
    DateTime ToUniversalTime(const TimeZone& zone) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    /// "yyyy-MM-ddTHH:mm:ss.fffffff", then "Z" for UTC or the zone's offset ("+02:00") for local; the same in every
    /// locale, and Parse reads it back to the same ticks and kind.
    std::string ToString(const TimeZone& zone) const;
    /// Reads "yyyy-MM-dd", optionally "THH:mm[:ss[.f…]]", optionally "Z" (UTC) or "±hh:mm" (then the instant is
    /// given as local time of `zone`).
    static std::optional<DateTime> Parse(std::string_view text, const TimeZone& zone);
    /// The same in the clock's current zone.
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace engine
