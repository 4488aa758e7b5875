/*
 * Checks how a device's language name and locale code become one of the game's languages, with
 * English as the fallback. The two-argument GetLanguage is tested with plain strings, while the
 * one without arguments asks the system, so its test has to control the environment. Log listeners
 * collect the lines written along the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "shell/locale/LanguageChecker.h"

namespace JX::Shell {
namespace {

TEST(LanguageCheckerTest, TheDeviceLanguageAndLocaleGiveTheGamesLanguage) {
    using L = InGameLanguage;
    struct Case {
        const char* language;
        const char* locale;
        InGameLanguage expected;
    };
    // The locale refines English and Chinese into regional variants: en_IE joins en_GB, en_NZ
    // joins en_AU, and zh-Hant counts as traditional although it names a script and uses a hyphen.
    // Language names match in any case, as "turkish" shows. With "Unknown" the locale decides
    // alone, so fr_FR gives French, and an empty one gives English.
    const Case cases[] = {
        {"English", "en_GB", L::EnglishGB},
        {"English", "en_IE", L::EnglishGB},
        {"English", "en_AU", L::EnglishAU},
        {"English", "en_NZ", L::EnglishAU},
        {"English", "en_US", L::English},
        {"English", "", L::English},
        {"Chinese", "zh_TW", L::ChineseTraditional},
        {"Chinese", "zh_HK", L::ChineseTraditional},
        {"Chinese", "zh-Hant", L::ChineseTraditional},
        {"Chinese", "zh_CN", L::ChineseSimplified},
        {"ChineseSimplified", "", L::ChineseSimplified},
        {"German", "de_DE", L::German},
        {"turkish", "", L::Turkish},
        {"Unknown", "fr_FR", L::French},
        {"Unknown", "", L::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.locale);
        EXPECT_EQ(LanguageChecker::GetLanguage(c.language, c.locale), c.expected);
    }
}

TEST(LanguageCheckerTest, ALanguageTheGameDoesNotListGivesEnglishAndALine) {
    std::vector<std::string> lines;
    int listener =
        engine::Log::AddListener([&](const engine::LogMessage& message) { lines.emplace_back(message.text); });
    EXPECT_EQ(LanguageChecker::GetLanguage("Arabic", "ar_EG"), InGameLanguage::English);
    // The listener writes into a local vector, so it is removed before that vector goes out of
    // scope.
    engine::Log::RemoveListener(listener);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Unable to parse language string. Setting language to: English\n"),
              lines.end());
}

TEST(LanguageCheckerTest, AnUnknownSystemLanguageOffAndroidReadsNoBridgeAndGivesEnglish) {
    const char* saved = std::getenv("LC_ALL");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string kept = saved ? saved : "";
    ::setenv("LC_ALL", "C", 1);
    std::vector<std::string> lines;
    int listener =
        engine::Log::AddListener([&](const engine::LogMessage& message) { lines.emplace_back(message.text); });
    EXPECT_EQ(LanguageChecker::GetLanguage(), InGameLanguage::English);
    engine::Log::RemoveListener(listener);
    if (saved)
        ::setenv("LC_ALL", kept.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    // Searching from the front gives the first place of each line, so comparing the two iterators
    // checks that the language was asked for before the locale.
    const auto language = std::find(lines.begin(), lines.end(), "Unable to get Android language string.");
    const auto locale = std::find(lines.begin(), lines.end(), "Unable to get Android locale string.");
    ASSERT_NE(language, lines.end());
    ASSERT_NE(locale, lines.end());
    EXPECT_LT(language, locale);
}

} // namespace
} // namespace JX::Shell
