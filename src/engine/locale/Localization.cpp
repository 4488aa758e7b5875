/*
 * Loads one string table per locale code, picks the table that best fits a device's locale and
 * switches between tables. Load builds the list in the caller's order, and the first table serves
 * as the default. Match only finds a code; Select makes it current and tells the listeners. Codes
 * are compared by their lowercased subtags when matching a device, but exactly in Table and
 * Select.
 */
#include "engine/locale/Localization.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
// ASCII only: a code's case never depends on the process locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Lower(c);
    return out;
}

// Gives at least one part, so callers may read the first without a check: an empty code gives one
// empty part, and "zh-" gives "zh" and an empty one.
std::vector<std::string> Subtags(std::string_view code) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= code.size()) {
        const std::size_t end = std::min(code.find('-', start), code.size());
        parts.push_back(Lower(code.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

// The script a code writes in: its own script subtag, or for Chinese the one its region uses.
std::string ScriptOf(const std::vector<std::string>& subtags) {
    // A four-character subtag that starts with a digit, as in "de-1996", is a variant and not a
    // script.
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        if (subtags[i].size() == 4 && IsAsciiLetter(subtags[i][0])) return subtags[i];
    }
    // An explicit script has already won here, so "zh-Hans-HK" is "hans", while "zh-TW" gives
    // "hant" and plain "zh" gives "hans". Other languages without a script subtag compare as
    // equal, with an empty script.
    if (subtags[0] != "zh") return {};
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        if (subtags[i] == "tw" || subtags[i] == "hk" || subtags[i] == "mo") return "hant";
    }
    return "hans";
}

} // namespace

bool ValidLocaleCode(std::string_view code) {
    const auto parts = Subtags(code);
    if (parts[0].size() < 2 || parts[0].size() > 3 || !std::all_of(parts[0].begin(), parts[0].end(), IsAsciiLetter)) {
        return false;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        // The empty part catches a doubled or trailing dash, as in "en--US" or "en-".
        if (part.empty() || part.size() > 8) return false;
        if (!std::all_of(part.begin(), part.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); })) {
            return false;
        }
    }
    return true;
}

Localization Localization::Load(std::span<const std::string> codes, const Reader& read) {
    // Match and CurrentTable read a table without checking that there is one, so an empty list
    // must not get through.
    if (codes.empty()) throw LocaleError("no locales to load");
    Localization localization;
    for (const std::string& code : codes) {
        // Codes name files, so only the plain form gets that far.
        if (!ValidLocaleCode(code)) throw LocaleError(fmt::format("'{}' is not a locale code", code));
        if (localization.Table(code) != nullptr) throw LocaleError(fmt::format("locale '{}' is listed twice", code));
        Source source = read(code);
        localization._tables.push_back(StringTable::Parse(code, source.FileName, source.Text));
    }
    return localization;
}

Localization Localization::LoadFolder(const std::filesystem::path& folder, std::span<const std::string> codes) {
    return Load(codes, [&](std::string_view code) {
        const std::filesystem::path path = folder / (std::string(code) + ".json");
        // Binary mode hands the parser the bytes as stored, with no line-end translation.
        std::ifstream file(path, std::ios::binary);
        if (!file) throw LocaleError(fmt::format("{}: cannot be read", path.string()));
        std::ostringstream text;
        text << file.rdbuf();
        return Source{path.string(), text.str()};
    });
}

std::vector<std::string> Localization::Codes() const {
    std::vector<std::string> codes;
    for (const StringTable& table : _tables)
        codes.push_back(table.Code());
    return codes;
}

const StringTable* Localization::Table(std::string_view code) const {
    for (const StringTable& table : _tables) {
        if (table.Code() == code) return &table;
    }
    return nullptr;
}

const std::string& Localization::Match(std::string_view deviceLocale) const {
    // "zh_CN.UTF-8@euro" -> "zh-CN"
    std::string device(deviceLocale.substr(0, deviceLocale.find_first_of(".@")));
    std::replace(device.begin(), device.end(), '_', '-');
    // Names such as "C" and "POSIX", and an empty text, are no locale codes and get the default.
    if (!ValidLocaleCode(device)) return _tables.front().Code();
    const auto wanted = Subtags(device);
    const std::string wantedScript = ScriptOf(wanted);

    const StringTable* sameLanguage = nullptr;
    // For "zh_TW" with tables en, zh-Hans and zh-Hant, zh-Hans is kept first as the same language,
    // then zh-Hant replaces it because its script fits. An exact code ends the search wherever it
    // stands in the list.
    for (const StringTable& table : _tables) {
        if (Lower(table.Code()) == Lower(device)) return table.Code();
        const auto have = Subtags(table.Code());
        if (have[0] != wanted[0]) continue;
        if (ScriptOf(have) == wantedScript) {
            // The first table with the right script stays: "en-AU" with en-US and en-GB gives
            // en-US.
            if (sameLanguage == nullptr || ScriptOf(Subtags(sameLanguage->Code())) != wantedScript) {
                sameLanguage = &table;
            }
        } else if (sameLanguage == nullptr) {
            sameLanguage = &table;
        }
    }
    return sameLanguage != nullptr ? sameLanguage->Code() : _tables.front().Code();
}

bool Localization::Select(std::string_view code) {
    for (std::size_t i = 0; i < _tables.size(); ++i) {
        if (_tables[i].Code() != code) continue;
        // Choosing the current locale again still returns true, but raises nothing.
        if (i != _current) {
            _current = i;
            OnChanged.Raise(_tables[i].Code());
        }
        return true;
    }
    return false;
}

std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset, so the next one is tried. The value
        // comes back raw, as in "de_DE.UTF-8"; Match cuts it down.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

} // namespace engine
