#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time/DateTime.h"

namespace JX::Shell {

/// The JSON answer of a time service: one of two spellings of the time text.
struct WorldTimeApiResponse {
    std::optional<std::string> dateTime;
    std::optional<std::string> datetime;

    // "datetime" when it is not empty, else "dateTime".
    std::string GetBestTimeString() const;

    // Reads the two fields of a JSON object and ignores the rest; a member that is no text counts as absent. Throws
    // engine::ContentError for a body that is not a JSON object.
    static WorldTimeApiResponse Parse(std::string_view body);
    // The text member `key` of a JSON object, if there is one; throws as Parse does.
    static std::optional<std::string> ReadKey(std::string_view body, std::string_view key);
};

// An ISO 8601 date and time as UTC: a zone offset or "Z" is honoured, a text without a zone is taken as UTC.
std::optional<engine::DateTime> ParseUtcDateTime(std::string_view text);

} // namespace JX::Shell
