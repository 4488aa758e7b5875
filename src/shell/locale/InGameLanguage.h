/*
 * Numbers the supported languages from 1 to 22 and pairs each value with its name for reflection.
 * LanguageChecker also compares those names, in lower case, with the device's language.
 */
#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace JX::Shell {

/// The languages the start-up notice tells apart; there is no value 0.
enum class InGameLanguage {
    ChineseSimplified = 1,
    ChineseTraditional = 2,
    Danish = 3,
    Dutch = 4,
    // Also the fallback for English regions not listed under the next two, and for languages
    // without a value here.
    English = 5,
    // Chosen for locales ending in "au" or "nz"; EnglishGB takes "gb", "ie", "in", "za" and "sg".
    EnglishAU = 6,
    EnglishGB = 7,
    Finnish = 8,
    French = 9,
    German = 10,
    Indonesian = 11,
    Italian = 12,
    Japanese = 13,
    Korean = 14,
    Norwegian = 15,
    Polish = 16,
    Portuguese = 17,
    Russian = 18,
    Spanish = 19,
    Swedish = 20,
    Thai = 21,
    Turkish = 22,
};
// The argument only selects the overload, so any value works, even InGameLanguage{}, which is 0.
// Apart from the Chinese and English variants, a name must match the one in LanguageChecker's
// language map except for case, or that language ends up as English.
constexpr auto Describe(InGameLanguage) {
    using E = engine::EnumName<InGameLanguage>;
    using L = InGameLanguage;
    return std::array{E{L::ChineseSimplified, "ChineseSimplified"},
                      E{L::ChineseTraditional, "ChineseTraditional"},
                      E{L::Danish, "Danish"},
                      E{L::Dutch, "Dutch"},
                      E{L::English, "English"},
                      E{L::EnglishAU, "EnglishAU"},
                      E{L::EnglishGB, "EnglishGB"},
                      E{L::Finnish, "Finnish"},
                      E{L::French, "French"},
                      E{L::German, "German"},
                      E{L::Indonesian, "Indonesian"},
                      E{L::Italian, "Italian"},
                      E{L::Japanese, "Japanese"},
                      E{L::Korean, "Korean"},
                      E{L::Norwegian, "Norwegian"},
                      E{L::Polish, "Polish"},
                      E{L::Portuguese, "Portuguese"},
                      E{L::Russian, "Russian"},
                      E{L::Spanish, "Spanish"},
                      E{L::Swedish, "Swedish"},
                      E{L::Thai, "Thai"},
                      E{L::Turkish, "Turkish"}};
}

} // namespace JX::Shell
