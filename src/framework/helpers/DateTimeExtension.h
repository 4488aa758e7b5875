#pragma once

#include "engine/core/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace QVCommon {

/// The text form of dates in saved records: "yyyy-MM-dd HH:mm:ss".
struct DateTimeExtension {
    // Always the Gregorian calendar with ASCII digits and ":", whatever the process locale, so it reads back.
    static std::string ToFormatString(const engine::DateTime& dateTime);
    // The largest date when the text does not read.
    static engine::DateTime ToDateTime(std::optional<std::string_view> str);
    static engine::DateTime ToDateTime(std::optional<std::string_view> str, engine::DateTime defaultValue);
    // Blanks around the text are dropped; otherwise it must be exactly the pattern.
    static engine::DateTime ConvertStringToDatetime(std::optional<std::string_view> str, engine::DateTime defaultValue);
};

} // namespace QVCommon
