/*
 * Collects the text members of a JSON reply into a map and picks time texts out of it, either
 * under the two fixed spellings or under a key the caller names. Reading the time itself is a
 * separate step: the text goes to ParseUtcDateTime, which gives none for a text it cannot read.
 */
#include "shell/clock/sources/WorldTimeApiResponse.h"

#include <map>

#include "engine/core/Errors.h"
#include "engine/core/time/TimeZone.h"
#include "engine/reflect/Archive.h"
#include "engine/reflect/Json.h"

namespace JX::Shell {

namespace {

// The text members of a JSON object; other members are skipped.
std::map<std::string, std::string> TextMembers(std::string_view body) {
    std::map<std::string, std::string> members;
    engine::Json::ReadText(body, "time reply", [&](engine::Reader& reader) {
        if (reader.Kind() != engine::ArchiveKind::Object)
            throw engine::ContentError("time reply: the answer is not a JSON object");
        reader.BeginObject();
        std::string key;
        while (reader.NextKey(key)) {
            // A key that occurs twice keeps its last text. A value of another kind must still be
            // skipped, or the reader would not stand at the next key.
            if (reader.Kind() == engine::ArchiveKind::String)
                members[key] = reader.ReadString();
            else
                reader.Skip();
        }
        reader.EndObject();
    });
    return members;
}

} // namespace

std::string WorldTimeApiResponse::GetBestTimeString() const {
    if (datetime && !datetime->empty()) return *datetime;
    return dateTime.value_or(std::string());
}

WorldTimeApiResponse WorldTimeApiResponse::Parse(std::string_view body) {
    std::map<std::string, std::string> members = TextMembers(body);
    WorldTimeApiResponse response;
    // Keys match by exact case, so the two spellings are separate members and a reply may fill
    // both fields.
    if (auto found = members.find("dateTime"); found != members.end()) response.dateTime = found->second;
    if (auto found = members.find("datetime"); found != members.end()) response.datetime = found->second;
    return response;
}

std::optional<std::string> WorldTimeApiResponse::ReadKey(std::string_view body, std::string_view key) {
    std::map<std::string, std::string> members = TextMembers(body);
    if (auto found = members.find(std::string(key)); found != members.end()) return found->second;
    return std::nullopt;
}

std::optional<engine::DateTime> ParseUtcDateTime(std::string_view text) {
    std::optional<engine::DateTime> parsed = engine::DateTime::Parse(text, engine::TimeZone::Utc());
    if (!parsed) return std::nullopt;
    return parsed->WithKind(engine::DateTimeKind::Utc);
}

} // namespace JX::Shell
