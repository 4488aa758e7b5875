#pragma once

#include <string>
#include <string_view>

#include "shell/locale/InGameLanguage.h"

namespace JX::Shell {

/// Maps the device's language to the game's language list.
class LanguageChecker {
public:
    // The device's language: from its system language, refined by its locale for Chinese and English.
    static InGameLanguage GetLanguage();
    // The rule itself: a system language name ("English", "Chinese", "Unknown") and a locale text ("en_GB").
    static InGameLanguage GetLanguage(std::string_view systemLanguage, std::string_view localeString);
    // The device's locale as "ll_CC" on Android; empty elsewhere.
    static std::string GetLocaleString();
    // The engine's name of the device's language in English ("English", "Chinese"); "Unknown" when it has none.
    static std::string SystemLanguage();
    // The locale's language named in US English ("French") on Android; empty elsewhere.
    static std::string GetDisplayLanguage();

private:
    // The language to use when the system's is unknown: the given name, or English without one.
    static std::string KnownLanguage(std::string display);
};

} // namespace JX::Shell
