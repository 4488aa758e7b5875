/*
 * Turns the device's locale string into one InGameLanguage value. The language subtag is looked up
 * as an English name, and GetLanguage compares that name with the enum's own names, using the
 * locale to tell apart the variants of Chinese and English. GetLocaleString and GetDisplayLanguage
 * read the locale only on Android and give an empty string elsewhere.
 */
#include "shell/locale/LanguageChecker.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "engine/locale/Localization.h"
#include "framework/kernel/Lg.h"
#include "scene/kernel/BuildConfig.h"

namespace JX::Shell {

using FromBrel::Utils::Lg;

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for most negative values, so the lambda takes unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
    return std::any_of(endings.begin(), endings.end(), [text](std::string_view end) { return text.ends_with(end); });
}

// The device's locale without its encoding or modifier: "en_GB.UTF-8" reads "en_GB".
std::string DeviceLocale() {
    std::string locale = engine::EnvironmentLocale();
    // With neither mark present find_first_of gives npos, and substr keeps the whole string.
    return locale.substr(0, locale.find_first_of(".@"));
}

// Language subtags and their names in US English.
const std::map<std::string, std::string, std::less<>>& LanguageNames() {
    // Arabic, Greek, Hebrew, Hindi, Ukrainian and Vietnamese have no InGameLanguage value, so
    // GetLanguage answers English for them.
    static const std::map<std::string, std::string, std::less<>> names = {
        {"ar", "Arabic"},     {"da", "Danish"},    {"de", "German"},   {"el", "Greek"},      {"en", "English"},
        {"es", "Spanish"},    {"fi", "Finnish"},   {"fr", "French"},   {"he", "Hebrew"},     {"hi", "Hindi"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"}, {"ko", "Korean"},     {"nb", "Norwegian"},
        {"nl", "Dutch"},      {"no", "Norwegian"}, {"pl", "Polish"},   {"pt", "Portuguese"}, {"ru", "Russian"},
        {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},  {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
        {"zh", "Chinese"}};
    return names;
}

std::string LanguageNameOf(std::string_view locale) {
    // "pt-BR" and "pt_BR" both give "pt". A code that is not in the map, such as "c" from
    // "C.UTF-8", gives an empty name.
    std::string code = Lower(locale.substr(0, locale.find_first_of("_-")));
    auto found = LanguageNames().find(code);
    return found == LanguageNames().end() ? std::string() : found->second;
}

bool IsAndroid() {
    try {
        return QV::Brel::Core::BuildConfig::Instance().IsCurrentPlatformAndroid();
    } catch (const std::exception&) {
        // A BuildConfig that throws counts as not Android.
        return false;
    }
}

} // namespace

std::string LanguageChecker::SystemLanguage() {
    std::string name = LanguageNameOf(DeviceLocale());
    return name.empty() ? "Unknown" : name;
}

std::string LanguageChecker::GetLocaleString() {
    if (!IsAndroid()) {
        Lg::Log("Unable to get Android locale string.");
        return {};
    }
    return DeviceLocale();
}

std::string LanguageChecker::GetDisplayLanguage() {
    if (!IsAndroid()) {
        Lg::Log("Unable to get Android language string.");
        return {};
    }
    return LanguageNameOf(DeviceLocale());
}

InGameLanguage LanguageChecker::GetLanguage() {
    std::string language = SystemLanguage();
    // The device's own language name comes first; the locale only refines it.
    if (Lower(language) == "unknown") language = KnownLanguage(GetDisplayLanguage());
    // Off Android the locale string is empty, so the language name alone decides.
    return GetLanguage(language, GetLocaleString());
}

std::string LanguageChecker::KnownLanguage(std::string display) {
    // An empty name means the locale named no listed language, or could not be read, and English
    // takes its place.
    if (display.empty()) display = "english";
    Lg::Log("System language is unknown; using the locale's language " + display);
    return Lower(display);
}

InGameLanguage LanguageChecker::GetLanguage(std::string_view systemLanguage, std::string_view localeString) {
    std::string language = Lower(systemLanguage);
    if (language == "unknown") language = KnownLanguage(LanguageNameOf(localeString));
    std::string locale = Lower(localeString);
    // Chinese and English come before the name loop because "chinese" equals no enum name and
    // "english" would match there without its region.
    if (language.find("chinese") != std::string::npos) {
        // The region or script may stand anywhere: "zh_Hant_MO" counts as traditional through
        // "hant", "zh_CN" as simplified.
        bool traditional = locale.find("tw") != std::string::npos || locale.find("hk") != std::string::npos ||
                           locale.find("hant") != std::string::npos;
        return traditional ? InGameLanguage::ChineseTraditional : InGameLanguage::ChineseSimplified;
    }
    if (language.find("english") != std::string::npos) {
        // The locale is already in lower case here: "en_GB" ends in "gb", while "en_US" matches
        // neither list and stays English.
        if (EndsWithAny(locale, {"gb", "ie", "in", "za", "sg"})) return InGameLanguage::EnglishGB;
        if (EndsWithAny(locale, {"au", "nz"})) return InGameLanguage::EnglishAU;
        return InGameLanguage::English;
    }
    for (const auto& entry : Describe(InGameLanguage{}))
        if (Lower(entry.name) == language) return entry.value;
    Lg::Log("Unable to parse language string. Setting language to: English\n");
    return InGameLanguage::English;
}

} // namespace JX::Shell
