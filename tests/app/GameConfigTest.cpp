/*
 * Checks how a JSON settings file becomes a GameConfig and how its values reach the clock and the
 * QA tools. The fixture writes each text to one config.json in a temporary folder and Load reads
 * it back. The Apply calls then hand fields on to Current() settings objects, which outlive a
 * test. A bad file has to end in a ContentError that begins with the file and the place in it.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "app/GameConfig.h"
#include "engine/core/Errors.h"
#include "engine/storage/TemporaryFolder.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "shell/qa/TestModeSettings.h"

namespace {

class GameConfigTest : public ::testing::Test {
protected:
    std::string Write(const std::string& text) {
        std::string path = folder / "config.json";
        // The stream is a temporary, closed at the end of this statement, so the text is on file
        // before Load opens it. Each call replaces the former text.
        std::ofstream(path) << text;
        return path;
    }
    // Only a ContentError is turned into text: another exception escapes and fails the test. A
    // file that loads gives "no error", which matches none of the expected beginnings.
    std::string ErrorOf(const std::string& text) {
        std::string path = Write(text);
        try {
            gorb::GameConfig::Load(path);
        } catch (const engine::ContentError& error) {
            return error.what();
        }
        return "no error";
    }
    test::TemporaryFolder folder;
};

TEST_F(GameConfigTest, ReadsTheGivenFieldsAndKeepsDefaultsForTheRest) {
    // The text opens with a // comment, which plain JSON does not allow, so this also holds Load
    // to accepting comments.
    gorb::GameConfig config = gorb::GameConfig::Load(Write(R"(// a QA setup
        { "TimeServers": ["127.0.0.1"], "NtpPort": 12300, "WebAddresses": { "privacy": "http://127.0.0.1:8080/p" },
          "QaMarker": "QA" })"));
    EXPECT_EQ(config.TimeServers, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(config.NtpPort, 12300);
    EXPECT_EQ(config.WebAddresses.at("privacy"), "http://127.0.0.1:8080/p");
    EXPECT_EQ(config.QaMarker, "QA");
    EXPECT_EQ(config.SavePassword, "");
    EXPECT_EQ(gorb::GameConfig::Load(Write("{}")).NtpPort, 123);
}

TEST_F(GameConfigTest, TheTestServerAndTheGeolocationServiceReachTheQaTools) {
    gorb::GameConfig config = gorb::GameConfig::Load(Write(R"({ "QaServer": "http://10.0.0.7:8000/qa.txt",
        "QaMarker": "gorb-qa-marker-0001", "GeolocationService": "http://127.0.0.1:9000/json" })"));
    config.ApplyQaSettings();
    const JX::Shell::TestModeSettings& settings = JX::Shell::TestModeSettings::Current();
    EXPECT_EQ(settings.ServerAddress, "http://10.0.0.7:8000/qa.txt");
    EXPECT_EQ(settings.Marker, "gorb-qa-marker-0001");
    EXPECT_EQ(settings.GeolocationAddress, "http://127.0.0.1:9000/json");
    // Shipped, no marker is set, so the QA page stays shut without --qa.
    gorb::GameConfig{}.ApplyQaSettings();
    // Applying a config without a marker has to overwrite the one set above, not skip it.
    EXPECT_TRUE(JX::Shell::TestModeSettings::Current().Marker.empty());
}

TEST_F(GameConfigTest, TheTimeSourcesReachTheClockAndTheShippedOnesArePublic) {
    const gorb::GameConfig shipped;
    for (const auto* list : {&shipped.TimeServers, &shipped.TimeServices, &shipped.TimeWebSites})
        EXPECT_FALSE(list->empty());
    EXPECT_EQ(shipped.TimeDiagnosticSites.size(), 10u);

    // An empty list in the file replaces the default instead of falling back to it: the diagnostic
    // sites go from 10 entries to none.
    gorb::GameConfig::Load(Write(R"({ "TimeServers": ["127.0.0.1"], "NtpPort": 12300, "TimeServices": [],
        "TimeWebSites": ["http://127.0.0.1:8080/"], "TimeDiagnosticSites": [] })"))
        .ApplyTimeSettings();
    const JX::Shell::InternetTimeSettings& settings = JX::Shell::InternetTimeSettings::Current();
    EXPECT_EQ(settings.NtpServers, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(settings.NtpPort, 12300);
    EXPECT_TRUE(settings.JsonTimeServices.empty());
    EXPECT_EQ(settings.DateHeaderSites, std::vector<std::string>{"http://127.0.0.1:8080/"});
    EXPECT_TRUE(settings.DiagnosticSites.empty());
    // Puts the shared settings back, so that later tests do not ask the loopback server for the
    // time.
    JX::Shell::InternetTimeSettings::Current() = {};
}

TEST_F(GameConfigTest, ABadFileNamesItselfAndThePlace) {
    std::string file = folder / "config.json";
    struct Case {
        const char* text;
        std::string expected;
    };
    // The cases are a wrong type, a number above 65535, the highest port, an unknown field, a bad
    // list element and a text that breaks off. The last one names no field, so only the file is
    // expected.
    for (const Case& c :
         {Case{R"({ "NtpPort": "x" })", file + ": /NtpPort: "}, Case{R"({ "NtpPort": 70000 })", file + ": /NtpPort: "},
          Case{R"({ "Ntp": 1 })", file + ": /Ntp: GameConfig has no such field"},
          Case{R"({ "TimeServers": [1] })", file + ": /TimeServers/0: "}, Case{R"({ "QaMarker": )", file + ": "}}) {
        std::string error = ErrorOf(c.text);
        // rfind with position 0 looks only at the start, so a result of 0 means the error begins
        // with the expected text.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.text << " gave " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

} // namespace
