#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/locale/StringTable.h"

namespace engine {

/// The game's languages: one string table a locale, the locale in use, and word when it changes.
class Localization {
public:
    // A table file's name, for messages, and its text.
    struct Source {
        std::string FileName;
        std::string Text;
    };
    using Reader = std::function<Source(std::string_view code)>;

    // Loads one table for each code, in that order; the first is the default. Throws LocaleError on a bad code
    // or table.
    static Localization Load(std::span<const std::string> codes, const Reader& read);
    // Reads `<folder>/<code>.json` for each code.
    static Localization LoadFolder(const std::filesystem::path& folder, std::span<const std::string> codes);

    std::vector<std::string> Codes() const;
    const StringTable* Table(std::string_view code) const;

    // The available locale closest to a device's ("zh_CN.UTF-8", "zh-Hant-TW", "en-GB"): the same code, else the
    // same language (and script), else the default.
    const std::string& Match(std::string_view deviceLocale) const;
    // Makes an available locale the current one, raising OnChanged if it changed; false for an unknown code.
    bool Select(std::string_view code);
    // Selects the match for the device's locale.
    void SelectForDevice(std::string_view deviceLocale) { Select(Match(deviceLocale)); }

    const std::string& Current() const { return CurrentTable().Code(); }
    const StringTable& CurrentTable() const { return _tables[_current]; }
    const std::string& Font() const { return CurrentTable().Font(); }
    std::optional<std::string> Text(std::string_view key, std::span<const TextVariable> variables = {}) const {
        return CurrentTable().Find(key, variables);
    }
    std::optional<std::string> Text(std::string_view key, std::initializer_list<TextVariable> variables) const {
        return CurrentTable().Find(key, variables);
    }

    // Raised with the new locale's code after it became the current one; labels ask for their texts again.
    Event<const std::string&> OnChanged;

private:
    std::vector<StringTable> _tables;
    std::size_t _current = 0;
};

// Whether a text is a locale code we accept: a 2 or 3 letter language and subtags of letters and digits, by '-'.
bool ValidLocaleCode(std::string_view code);

// The process's own locale from the environment (LC_ALL, LC_MESSAGES, LANG), as the real device's; empty if unset.
std::string EnvironmentLocale();

} // namespace engine
