/*
 * Writes dates in one fixed layout and reads the same layout back. Both ToDateTime overloads go
 * through ConvertStringToDatetime, which answers absent, misshapen or out-of-range text with the
 * default instead of an exception.
 */
#include "framework/helpers/DateTimeExtension.h"

#include "framework/helpers/TextTrim.h"

#include <fmt/format.h>
#include <stdexcept>

namespace QVCommon {

std::string DateTimeExtension::ToFormatString(const engine::DateTime& dateTime) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", dateTime.Year(), dateTime.Month(), dateTime.Day(),
                       dateTime.Hour(), dateTime.Minute(), dateTime.Second());
}

engine::DateTime DateTimeExtension::ToDateTime(std::optional<std::string_view> str) {
    return ConvertStringToDatetime(str, engine::DateTime::MaxValue());
}

engine::DateTime DateTimeExtension::ToDateTime(std::optional<std::string_view> str, engine::DateTime defaultValue) {
    return ConvertStringToDatetime(str, defaultValue);
}

engine::DateTime DateTimeExtension::ConvertStringToDatetime(std::optional<std::string_view> str,
                                                            engine::DateTime defaultValue) {
    if (!str) return defaultValue;
    const std::string_view text = detail::TrimBlanks(*str);
    // Here 'd' stands for any digit, and the other characters must match exactly.
    constexpr std::string_view pattern = "dddd-dd-dd dd:dd:dd";
    // Equal lengths keep the indexing below within the text.
    if (text.size() != pattern.size()) return defaultValue;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) return defaultValue;
    }
    // Needs no checks, since the loop above has proved these positions to be digits: number(5, 2)
    // on "2024-03-09 08:05:00" gives 3.
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    // The shape check lets a month of 13 through; an out_of_range thrown while building the date
    // turns into the default.
    try {
        return engine::DateTime(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    } catch (const std::out_of_range&) {
        return defaultValue;
    }
}

} // namespace QVCommon
