#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small settings by key (whole numbers, floats and text), held in memory and written as one JSON file on Save.
/// A damaged file is logged and set aside next to the original, and the preferences start empty.
class Preferences {
public:
    /// Reads `path` when it exists.
    explicit Preferences(std::string path);

    bool HasKey(std::string_view key) const;
    /// The stored value, or `fallback` when the key is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // A key holds one value: setting it with another type replaces it.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file atomically; a failure is logged and returns false, and the values stay in memory.
    bool Save() const;
    const std::string& Path() const { return _path; }
    /// Where a damaged file is moved on loading.
    std::string DamagedPath() const { return _path + ".damaged"; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace engine
