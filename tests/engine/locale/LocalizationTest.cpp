/*
 * Parses string tables, fills in their variables, and switches between locales that each own a
 * table. The first tests give JSON text straight to StringTable::Parse and check lookups, rich
 * text spans and the exact wording of load errors. The later ones build a Localization from a list
 * of codes and a reader function that returns the source for a code. The last test loads the real
 * content folder and holds its tables against each other, so it fails when a translation falls
 * behind or a font is not installed.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/locale/Localization.h"
#include "engine/text/TextLayout.h"
#include "support/SourceFolder.h"

namespace engine {
namespace {

// Wraps a strings object in the name and font that a table must have, so a test writes only the
// part it is about.
StringTable Table(std::string_view strings) {
    return StringTable::Parse("en", "content/locale/en.json",
                              std::string(R"({ "name": "English", "font": "Quicksand", "strings": )") +
                                  std::string(strings) + "}");
}

std::string LoadError(std::string_view json) {
    try {
        StringTable::Parse("en", "content/locale/en.json", json);
    } catch (const LocaleError& error) {
        // Only a LocaleError is turned into text. An exception of another type escapes and fails
        // the test, so bad input has to end in this one type.
        return error.what();
    }
    // Stands for success and matches none of the expected messages, so a table that is wrongly
    // accepted shows up as a failure.
    return "loaded";
}

TEST(StringTable, LooksUpTextsAndFillsNamedVariables) {
    const StringTable table = Table(R"({
        // Comments are allowed.
        "Shop.Title": "Shop",
        "Shop.Price": "{count} seeds for {coins} coins",
        "Shop.Braces": "{{not a variable}} and {name}",
        "Shop.Twice": "{name}, {name}!"
    })");
    EXPECT_EQ(table.Find("Shop.Title"), "Shop");
    EXPECT_EQ(table.Find("Shop.Price", {{"coins", "120"}, {"count", "3"}}), "3 seeds for 120 coins");
    // Doubled braces come out as single ones, and the text between them is not taken for a
    // variable.
    EXPECT_EQ(table.Find("Shop.Braces", {{"name", "Ann"}}), "{not a variable} and Ann");
    EXPECT_EQ(table.Find("Shop.Twice", {{"name", "Bo"}}), "Bo, Bo!");
    // A variable that is not given shows as written; a value is never read for further variables.
    EXPECT_EQ(table.Find("Shop.Price", {{"count", "{coins}"}}), "{coins} seeds for {coins} coins");
    EXPECT_EQ(table.Find("Shop.Missing"), std::nullopt);
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"Shop.Title", "Shop.Price", "Shop.Braces", "Shop.Twice"}));
    // In the order of the text, not of the alphabet, which would put coins before count.
    EXPECT_EQ(table.Variables("Shop.Price"), (std::vector<std::string>{"count", "coins"}));
    EXPECT_EQ(table.Name(), "English");
    EXPECT_EQ(table.Font(), "Quicksand");
}

TEST(StringTable, RichLookupKeepsVariableValuesLiteral) {
    // Both values are put inside tags, and one of them looks like markup itself. It has to come
    // out as plain letters and open or close no span.
    const StringTable table = Table(R"({ "Hello": "<b>Hi {name}</b>, you have <color=#F7C948>{coins}</color>" })");
    const auto text = table.FindRich("Hello", {{"name", "<size=500>Ann</b>"}, {"coins", "12"}});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Plain, "Hi <size=500>Ann</b>, you have 12");
    ASSERT_EQ(text->Spans.size(), 2u);
    EXPECT_EQ(text->Spans[0].Type, TextSpan::Kind::Bold);
    EXPECT_EQ(text->Spans[0].Start, 0);
    // End is one past the last character: 3 for "Hi ", 10 for "<size=500>", 3 for "Ann" and 4 for
    // "</b>" make 20.
    EXPECT_EQ(text->Spans[0].End, 20); // around the whole name, its own tags included as text
    EXPECT_EQ(text->Spans[1].Type, TextSpan::Kind::Color);
    // The 11 characters of ", you have " follow the 20, so the coins start at 31 and their two
    // digits end at 33.
    EXPECT_EQ(text->Spans[1].Start, 31);
    EXPECT_EQ(text->Spans[1].End, 33);
    // With no values given, the names stay in their braces but the markup is still taken out.
    EXPECT_EQ(table.FindRich("Hello")->Plain, "Hi {name}, you have {coins}");
    EXPECT_EQ(table.FindRich("Missing"), std::nullopt);
}

TEST(StringTable, StrictLoadNamesTheFileAndTheKey) {
    const std::string head = R"({ "name": "English", "font": "Quicksand", "strings": )";
    struct Case {
        std::string Json;
        std::string Message;
    };
    // The positions in the variable messages count from 0: in "Hi {name" the brace is at 3, and in
    // "Hi name}" it is at 7. The column of the parse error counts from 1. The head is 53
    // characters long, and the brace after the trailing comma is the 13th after it, which gives
    // 66.
    const std::vector<Case> cases = {
        {head + R"({ "A": "x", "A": "y" }})", "content/locale/en.json: A: duplicate key"},
        {head + R"({ "A": 3 }})", "content/locale/en.json: A: must be a text, not number"},
        {head + R"({ "A": null }})", "content/locale/en.json: A: must be a text, not null"},
        {head + R"({ "A": { "B": "x" } }})", "content/locale/en.json: A: must be a text, not object"},
        {head + R"({ "A": "Hi {1st}" }})", "content/locale/en.json: A: bad variable reference '{1st}'"},
        {head + R"({ "A": "Hi {}" }})", "content/locale/en.json: A: bad variable reference '{}'"},
        {head + R"({ "A": "Hi {first name}" }})", "content/locale/en.json: A: bad variable reference '{first name}'"},
        {head + R"({ "A": "Hi {name" }})", "content/locale/en.json: A: variable at 3 is not closed"},
        {head + R"({ "A": "Hi name}" }})", "content/locale/en.json: A: '}' at 7 closes no variable"},
        {head + R"({ "A": "Hi \uFFFC" }})", "content/locale/en.json: A: U+FFFC is kept for the engine's own use"},
        {R"({ "name": "English", "name": "Again", "font": "Q", "strings": {} })",
         "content/locale/en.json: name: duplicate key"},
        {R"({ "name": "English", "font": "Q", "strings": {}, "colour": "red" })",
         "content/locale/en.json: colour: unknown member"},
        {R"({ "name": "English", "strings": {} })", "content/locale/en.json: font: missing"},
        {R"({ "name": "English", "font": "Q" })", "content/locale/en.json: strings: missing"},
        {R"({ "name": 1, "font": "Q", "strings": {} })", "content/locale/en.json: name: must be a text"},
        {R"([ "A" ])", "content/locale/en.json: a string table is a JSON object"},
        {head + R"({ "A": "x", })", "content/locale/en.json: parse error at line 1, column 66"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.Json);
        // Compares only the beginning, as the parse error goes on with further words after the
        // column.
        EXPECT_TRUE(error.starts_with(c.Message)) << c.Json << "\n gave: " << error;
    }
}

// Fills the caller's map and loads both locales from it. The order of the codes matters: "en"
// comes first, and it is the locale the tests expect at the start and when no other fits.
Localization TwoLocales(std::map<std::string, std::string>& files) {
    files["en"] = R"({ "name": "English", "font": "Quicksand", "strings": { "Hello": "Hello, {name}" } })";
    files["zh-Hans"] =
        R"({ "name": "简体中文", "font": "WenQuanYi Micro Hei", "strings": { "Hello": "你好，{name}" } })";
    const std::vector<std::string> codes = {"en", "zh-Hans"};
    return Localization::Load(codes, [&](std::string_view code) {
        // The reader gives the name used in error messages together with the text. A code that is
        // not in the map would make at() throw.
        return Localization::Source{std::string(code) + ".json", files.at(std::string(code))};
    });
}

TEST(Localization, SwitchesLocaleAtRunTimeAndTellsListeners) {
    std::map<std::string, std::string> files;
    Localization localization = TwoLocales(files);
    EXPECT_EQ(localization.Current(), "en");
    EXPECT_EQ(localization.Text("Hello", {{"name", "Ann"}}), "Hello, Ann");

    std::vector<std::string> heard;
    // The listener asks the localization for a text and the font from inside the change. Both must
    // already be those of the new locale, so the switch has to be complete before listeners are
    // called.
    localization.OnChanged.Add(nullptr, [&](const std::string& code) {
        // A label asks for its text again when it hears the change.
        heard.push_back(code + ":" + localization.Text("Hello", {{"name", "Ann"}}).value_or("?") + ":" +
                        localization.Font());
    });
    EXPECT_TRUE(localization.Select("zh-Hans"));
    EXPECT_TRUE(localization.Select("zh-Hans")); // no change, no word
    // An unknown code is refused with false and leaves the current locale as it was.
    EXPECT_FALSE(localization.Select("fr"));
    EXPECT_EQ(localization.Current(), "zh-Hans");
    EXPECT_TRUE(localization.Select("en"));
    // Three calls to Select returned true, but the one that repeated the current locale told
    // nobody, so there are two entries.
    EXPECT_EQ(heard, (std::vector<std::string>{"zh-Hans:你好，Ann:WenQuanYi Micro Hei", "en:Hello, Ann:Quicksand"}));
}

TEST(Localization, DeviceLocaleMatchesTheClosestTable) {
    std::map<std::string, std::string> files;
    const Localization localization = TwoLocales(files);
    // An exact code matches whatever its case. Otherwise the language decides: zh_CN.UTF-8 and
    // zh-TW both find zh-Hans, and en_GB finds en. A language without a table, an empty string or
    // plain nonsense gives en.
    for (const auto& [device, expected] : std::vector<std::pair<std::string, std::string>>{{"zh_CN.UTF-8", "zh-Hans"},
                                                                                           {"zh-Hans", "zh-Hans"},
                                                                                           {"ZH-hans", "zh-Hans"},
                                                                                           {"zh-TW", "zh-Hans"},
                                                                                           {"en_GB", "en"},
                                                                                           {"en-US", "en"},
                                                                                           {"fr_FR", "en"},
                                                                                           {"C.UTF-8", "en"},
                                                                                           {"", "en"},
                                                                                           {"../../etc", "en"}}) {
        EXPECT_EQ(localization.Match(device), expected) << device;
    }
}

TEST(Localization, RefusesCodesThatAreNotLocaleCodes) {
    // Returns a valid table for each code it is asked for, so a LocaleError below can only be
    // about the code.
    const auto reader = [](std::string_view code) {
        return Localization::Source{std::string(code) + ".json", R"({ "name": "X", "font": "Q", "strings": {} })"};
    };
    // en_US is refused here although Match takes an underscore: device names are read loosely,
    // while the codes of tables have to keep one form.
    for (const std::string code : {"../secret", "en/../../x", "e", "en_US", "en-", "toolongx-a", ""}) {
        const std::vector<std::string> codes = {code};
        EXPECT_THROW(Localization::Load(codes, reader), LocaleError) << code;
    }
    // Each code is good by itself, and it is the repetition that is refused.
    const std::vector<std::string> twice = {"en", "en"};
    EXPECT_THROW(Localization::Load(twice, reader), LocaleError);
    const std::vector<std::string> good = {"en", "zh-Hans", "pt-BR"};
    // Codes() gives the codes back in the order they were listed.
    EXPECT_EQ(Localization::Load(good, reader).Codes(), good);
}

TEST(Localization, ShippedTablesLoadWithTheSameKeysAndInstalledFonts) {
    const std::vector<std::string> codes = {"en", "zh-Hans"};
    const Localization localization = Localization::LoadFolder(test::SourceFolder() + "/content/locale", codes);
    const auto keys = localization.Table("en")->Keys();
    for (const std::string& code : codes) {
        const StringTable& table = *localization.Table(code);
        auto sorted = table.Keys();
        // Keys() follows the order of the file. Sorting both sides lets a translation list its
        // texts in another order and still count as complete.
        std::sort(sorted.begin(), sorted.end());
        auto expected = keys;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << code;
        // Also checks the variables of each text against the English ones, as a translation that
        // drops or misspells one would show a gap or a bare {name}. The lists are compared with
        // their order.
        for (const std::string& key : keys)
            EXPECT_EQ(table.Variables(key), localization.Table("en")->Variables(key));
        // Asks the machine the test runs on, so the fonts that the tables name must be installed
        // there.
        EXPECT_TRUE(FontFamilyInstalled(table.Font())) << table.Font();
    }
}

} // namespace
} // namespace engine
