/*
 * Builds, combines, prints and parses signed spans of 100 ns ticks. Integer arithmetic goes
 * through the saturating helpers, and conversions from double through SaturatingRound, so results
 * too large stop at the 64-bit limits. ToString and Parse share the form [-][d.]hh:mm:ss[.fffffff]
 * and handle the magnitude as unsigned, because the minimum has no positive counterpart.
 */
#include "engine/core/time/TimeSpan.h"

#include "engine/core/time/Saturating.h"

#include <charconv>
#include <fmt/format.h>

namespace engine {

using namespace time_detail;

TimeSpan TimeSpan::FromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                             std::int64_t milliseconds) {
    // Parts may be negative or exceed their usual range: 90 minutes count as an hour and a half.
    // Saturation happens at each step, so once the days reach the maximum, -1 hours still takes an
    // hour off it.
    std::int64_t ticks = SaturatingMul(days, TicksPerDay);
    ticks = SaturatingAdd(ticks, SaturatingMul(hours, TicksPerHour));
    ticks = SaturatingAdd(ticks, SaturatingMul(minutes, TicksPerMinute));
    ticks = SaturatingAdd(ticks, SaturatingMul(seconds, TicksPerSecond));
    ticks = SaturatingAdd(ticks, SaturatingMul(milliseconds, TicksPerMillisecond));
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::FromDays(double days) {
    // Rounds to the nearest tick; NaN gives a zero span.
    return TimeSpan(SaturatingRound(days * TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(SaturatingRound(hours * TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(SaturatingRound(minutes * TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(SaturatingRound(seconds * TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(SaturatingRound(milliseconds * TicksPerMillisecond));
}

TimeSpan TimeSpan::Duration() const {
    return _ticks < 0 ? -*this : *this;
}
TimeSpan TimeSpan::operator-() const {
    // Negating the minimum saturates to the maximum, one tick short of its true magnitude, and
    // Duration inherits this.
    return TimeSpan(SaturatingSub(0, _ticks));
}
TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(_ticks, other._ticks));
}
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return TimeSpan(SaturatingSub(_ticks, other._ticks));
}
TimeSpan TimeSpan::operator*(double factor) const {
    // The ticks pass through a double, so spans beyond 2^53 ticks, about 28.5 years, can lose
    // their last digits.
    return TimeSpan(SaturatingRound(static_cast<double>(_ticks) * factor));
}
TimeSpan TimeSpan::operator/(double divisor) const {
    // A zero divisor does not throw: a positive span over 0.0 gives the maximum, and zero over
    // zero is NaN, which gives zero.
    return TimeSpan(SaturatingRound(static_cast<double>(_ticks) / divisor));
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned, since the minimum has no positive counterpart.
    const bool negative = _ticks < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t rest = magnitude % TicksPerDay;
    std::string text = negative ? "-" : "";
    // Days and fraction appear only when they are not zero: minus 36 hours prints as -1.12:00:00.
    if (days != 0) text += fmt::format("{}.", days);
    text +=
        fmt::format("{:02}:{:02}:{:02}", rest / TicksPerHour, rest / TicksPerMinute % 60, rest / TicksPerSecond % 60);
    if (const std::uint64_t fraction = rest % TicksPerSecond; fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

namespace {

// Reads between minDigits and maxDigits decimal digits from the front of `text`.
std::optional<std::uint64_t> ReadNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t length = 0;
    while (length < text.size() && length < maxDigits && text[length] >= '0' && text[length] <= '9')
        ++length;
    if (length < minDigits) return std::nullopt;
    std::uint64_t value = 0;
    // The result needs no check: the range holds only digits, and callers allow at most eight.
    std::from_chars(text.data(), text.data() + length, value);
    text.remove_prefix(length);
    return value;
}

} // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::uint64_t days = 0;
    // Whether this number is days or hours shows only in the next character: a dot makes it days,
    // a colon hours. It may therefore have up to eight digits, and the limit of 23 below catches
    // hours that are too large.
    auto first = ReadNumber(text, 1, 8);
    if (!first) return std::nullopt;
    std::optional<std::uint64_t> hours;
    if (!text.empty() && text.front() == '.') {
        days = *first;
        text.remove_prefix(1);
        hours = ReadNumber(text, 2, 2);
    } else {
        hours = first;
    }
    // The largest span is 10675199 days; checking here keeps the sum below from wrapping.
    if (days > 10'675'200) return std::nullopt;
    if (!hours || *hours > 23 || text.empty() || text.front() != ':') return std::nullopt;
    text.remove_prefix(1);
    auto minutes = ReadNumber(text, 2, 2);
    if (!minutes || *minutes > 59 || text.empty() || text.front() != ':') return std::nullopt;
    text.remove_prefix(1);
    auto seconds = ReadNumber(text, 2, 2);
    if (!seconds || *seconds > 59) return std::nullopt;
    std::uint64_t fraction = 0;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        const std::size_t before = text.size();
        auto digits = ReadNumber(text, 1, 7);
        if (!digits) return std::nullopt;
        fraction = *digits;
        // Scales by the number of digits read, so leading zeros count: .25 reads 25 from two
        // digits and is multiplied five times to 2,500,000 ticks.
        for (std::size_t scale = before - text.size(); scale < 7; ++scale)
            fraction *= 10;
    }
    // An eighth fraction digit is left over and fails here, whereas DateTime::Parse drops it.
    if (!text.empty()) return std::nullopt;
    const std::uint64_t magnitude =
        days * TicksPerDay + *hours * TicksPerHour + *minutes * TicksPerMinute + *seconds * TicksPerSecond + fraction;
    constexpr auto maxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The negative side reaches one tick further, so the minimum, -10675199.02:48:05.4775808, can
    // be read back.
    if (magnitude > maxMagnitude + (negative ? 1 : 0)) return std::nullopt;
    // Negates while still unsigned, since the minimum's magnitude does not fit a signed 64-bit
    // integer.
    return TimeSpan(negative ? static_cast<std::int64_t>(std::uint64_t(0) - magnitude)
                             : static_cast<std::int64_t>(magnitude));
}

} // namespace engine
