/*
 * Keeps typed settings in one map and converts it to and from a JSON file with separate sections
 * for ints, floats and strings. The constructor loads the file once; after that the getters and
 * setters work on memory alone, and changes reach the disk only through Save. Load and Save must
 * agree on the section names, the version and the float words, or a saved file would be taken for
 * damaged.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// JSON has no NaN or infinities, so those floats are stored as these words.
nlohmann::json FloatToJson(float value) {
    // The JSON library would write NaN and infinities as null, which FloatFromJson rejects.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Widening to double is exact, so a finite float comes back unchanged: 0.1f is written as
    // 0.10000000149011612 and reads back as 0.1f.
    return value;
}

float FloatFromJson(const nlohmann::json& json) {
    if (json.is_number()) return json.get<float>();
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    // Thrown into Load, where one bad float makes the whole file count as damaged.
    throw std::runtime_error(fmt::format("not a float: {}", json.dump()));
}

constexpr int FormatVersion = 1;

} // namespace

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    Load();
}

void Preferences::Load() {
    std::optional<std::string> text;
    try {
        text = AtomicFile::Read(_path);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, fmt::format("preferences not read, starting empty: {}", error.what()));
        return;
    }
    // No file yet is the normal first start, so nothing is logged.
    if (!text) return;

    // Everything is checked before anything is kept, so a damaged file never gives half its values.
    std::map<std::string, Value, std::less<>> values;
    try {
        const auto json = nlohmann::json::parse(*text);
        // at() throws when a key is missing, so a file without a version or without one of the
        // sections is handled as damaged too.
        if (!json.is_object() || json.at("version").get<int>() != FormatVersion)
            throw std::runtime_error("not a preferences file of this version");
        for (const auto& [key, value] : json.at("ints").items()) {
            if (!value.is_number_integer()) throw std::runtime_error(fmt::format("ints/{}: not an integer", key));
            // Read as 64 bits first, so that 3000000000 is found out of range instead of being cut
            // down to an int.
            const auto number = value.get<std::int64_t>();
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                throw std::runtime_error(fmt::format("ints/{}: out of range", key));
            values.insert_or_assign(key, static_cast<int>(number));
        }
        // A key present in two sections keeps the later one, in the order ints, floats, strings;
        // Save writes each key to one section only.
        for (const auto& [key, value] : json.at("floats").items())
            values.insert_or_assign(key, FloatFromJson(value));
        for (const auto& [key, value] : json.at("strings").items()) {
            if (!value.is_string()) throw std::runtime_error(fmt::format("strings/{}: not text", key));
            values.insert_or_assign(key, value.get<std::string>());
        }
    } catch (const std::exception& error) {
        const std::string aside = DamagedPath();
        // Moving the file away keeps the next Save from overwriting it. The rename replaces an
        // earlier damaged file of the same name.
        const bool moved = std::rename(_path.c_str(), aside.c_str()) == 0;
        Log::Write(LogLevel::Error, fmt::format("{}: damaged preferences ({}), starting empty{}", _path, error.what(),
                                                moved ? "; the file is kept as " + aside : ""));
        return;
    }
    _values = std::move(values);
}

bool Preferences::HasKey(std::string_view key) const {
    // Ignores the type, so this can be true for a key where GetInt still returns its fallback. The
    // map's std::less<> lets a string_view be looked up without building a string.
    return _values.find(key) != _values.end();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    // get_if gives null for another type and nothing is converted: after SetFloat("x", 1),
    // GetInt("x", 7) returns 7.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    _values.insert_or_assign(std::string(key), value);
}
void Preferences::SetString(std::string_view key, std::string value) {
    _values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    // Erasing through the iterator needs no string copy of the key, and a missing key is simply
    // ignored.
    if (const auto found = _values.find(key); found != _values.end()) _values.erase(found);
}

void Preferences::DeleteAll() {
    // The file keeps its old content until the next Save.
    _values.clear();
}

bool Preferences::Save() const {
    // All three sections are written even when empty, because Load requires them.
    nlohmann::json json = {{"version", FormatVersion},
                           {"ints", nlohmann::json::object()},
                           {"floats", nlohmann::json::object()},
                           {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : _values) {
        // The last branch takes whatever is neither int nor float as text, so a type added to
        // Value needs its own branch here and its own section in Load.
        if (const int* number = std::get_if<int>(&value))
            json["ints"][key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            json["floats"][key] = FloatToJson(*real);
        else
            json["strings"][key] = std::get<std::string>(value);
    }
    try {
        // Invalid UTF-8 in a value is written replaced rather than failing the whole save.
        AtomicFile::Write(_path, json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
        return true;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, fmt::format("preferences not saved: {}", error.what()));
        return false;
    }
}

} // namespace engine
