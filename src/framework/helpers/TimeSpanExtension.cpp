/*
 * Turns durations into text and back. Reading falls back to the largest duration instead of
 * failing, and the player-facing forms share WholeHours, which folds days into hours, and TrimEnd,
 * which drops the blank each part leaves behind it.
 */
#include "framework/helpers/TimeSpanExtension.h"

#include "framework/helpers/TextTrim.h"

#include <cstdlib>
#include <fmt/format.h>
#include <limits>

namespace QVCommon {

namespace {

// Two digits at least, the sign in front of the padding: -5 is "-05".
std::string D2(std::int64_t value) {
    // Negated as unsigned, because the smallest 64-bit value has no positive counterpart and
    // negating it as signed would overflow.
    const std::string digits = fmt::format("{:02}", value < 0 ? -static_cast<unsigned long long>(value) : value);
    return value < 0 ? "-" + digits : digits;
}

std::int64_t WholeHours(const engine::TimeSpan& span) {
    // Integer division cuts towards zero: 90 minutes give 1, and -90 minutes give -1.
    return span.Ticks() / engine::TimeSpan::TicksPerHour;
}

std::string TrimEnd(std::string text) {
    while (!text.empty() && detail::IsBlank(text.back()))
        text.pop_back();
    return text;
}

} // namespace

std::string TimeSpanExtension::ToFormatString(const engine::TimeSpan& time) {
    return time.ToString();
}

engine::TimeSpan TimeSpanExtension::ToTimeSpan(std::optional<std::string_view> str) {
    if (!str) return engine::TimeSpan::MaxValue();
    return engine::TimeSpan::Parse(detail::TrimBlanks(*str)).value_or(engine::TimeSpan::MaxValue());
}

engine::TimeSpan TimeSpanExtension::ToTimeSpan(int hours, int minutes, int seconds) {
    // Worked out in floating point first, since the tick count can pass 64 bits: 2147483647 hours
    // come to about 7.7e19 ticks, against a limit of about 9.2e18.
    const long double total = (static_cast<long double>(hours) * 3600 + static_cast<long double>(minutes) * 60 +
                               static_cast<long double>(seconds)) *
                              engine::TimeSpan::TicksPerSecond;
    if (total > static_cast<long double>(std::numeric_limits<std::int64_t>::max()) ||
        total < static_cast<long double>(std::numeric_limits<std::int64_t>::min()))
        return engine::TimeSpan::MaxValue();
    // Widened before multiplying, as hours * 3600 in int would overflow from 596524 hours on.
    return engine::TimeSpan((static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 +
                             static_cast<std::int64_t>(seconds)) *
                            engine::TimeSpan::TicksPerSecond);
}

std::string TimeSpanExtension::ToGorbClockFormat(const engine::TimeSpan& timeSpan) {
    return fmt::format("{}:{}:{}", D2(WholeHours(timeSpan)), D2(timeSpan.Minutes()), D2(timeSpan.Seconds()));
}

std::string TimeSpanExtension::ToGorbCleanFormat(const engine::TimeSpan& timeSpan) {
    std::string text;
    if (timeSpan.TotalHours() >= 1.0) text += fmt::format("{}h ", WholeHours(timeSpan));
    if (timeSpan.Minutes() > 0) text += fmt::format("{}m ", timeSpan.Minutes());
    if (timeSpan.Seconds() > 0) text += fmt::format("{}s ", timeSpan.Seconds());
    // A duration below one second adds no part, so the text comes out empty.
    return TrimEnd(std::move(text));
}

std::string TimeSpanExtension::ToGorbCleanFormatHHmm(const engine::TimeSpan& timeSpan) {
    std::string text;
    if (timeSpan.TotalHours() >= 1.0) text += fmt::format("{}h ", WholeHours(timeSpan));
    // Zero counts here, unlike in ToGorbCleanFormat: two hours sharp read "2h 0m". Negative
    // minutes are left out.
    if (timeSpan.Minutes() >= 0) text += fmt::format("{}m ", timeSpan.Minutes());
    return TrimEnd(std::move(text));
}

} // namespace QVCommon
