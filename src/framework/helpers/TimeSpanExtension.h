#pragma once

#include "engine/core/time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace QVCommon {

/// Text forms of durations: the constant form of saved records and the countdowns players see.
struct TimeSpanExtension {
    // "[-][d.]hh:mm:ss[.fffffff]".
    static std::string ToFormatString(const engine::TimeSpan& time);
    // The largest duration when the text does not read.
    static engine::TimeSpan ToTimeSpan(std::optional<std::string_view> str);
    // Hours, minutes and seconds, each allowed past its usual range; the largest duration when it cannot be held.
    static engine::TimeSpan ToTimeSpan(int hours, int minutes, int seconds);
    // "26:05:07": whole hours, not wrapped at a day.
    static std::string ToGorbClockFormat(const engine::TimeSpan& timeSpan);
    // "1h 5s": only the parts above zero.
    static std::string ToGorbCleanFormat(const engine::TimeSpan& timeSpan);
    // "2h 30m", "0m": seconds dropped.
    static std::string ToGorbCleanFormatHHmm(const engine::TimeSpan& timeSpan);
};

} // namespace QVCommon
