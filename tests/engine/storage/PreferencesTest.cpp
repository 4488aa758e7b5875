#include "engine/storage/Preferences.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

using engine::Preferences;

TEST(Preferences, ValuesSurviveASaveAndReload) {
    test::TemporaryFolder folder;
    const std::string path = folder / "prefs.json";
    {
        Preferences prefs(path);
        prefs.SetInt("coins", -2147483647 - 1);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs.SetFloat("far", -std::numeric_limits<float>::infinity());
        prefs.SetString("name", "Zoë \"the\" gardener\n");
        prefs.SetString("replaced", "text");
        prefs.SetInt("replaced", 7);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    const Preferences prefs(path);
    EXPECT_EQ(prefs.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
    EXPECT_EQ(prefs.GetFloat("far"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetString("name"), "Zoë \"the\" gardener\n");
    EXPECT_EQ(prefs.GetInt("replaced"), 7);
    EXPECT_EQ(prefs.GetString("replaced", "fallback"), "fallback");
    EXPECT_FALSE(prefs.HasKey("gone"));
    // A key of another type gives the fallback rather than a converted value.
    EXPECT_EQ(prefs.GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetInt("missing", 3), 3);
}

TEST(Preferences, ADamagedFileIsSetAsideAndLogged) {
    const char* damaged[] = {
        "{\"version\":1,\"ints\":{\"a\":1},\"floats\":{},\"str",               // cut short
        "[1,2,3]",                                                             // not an object
        "{\"version\":1,\"ints\":{\"a\":\"1\"},\"floats\":{},\"strings\":{}}", // wrong type
        "{\"version\":1,\"ints\":{\"a\":99999999999},\"floats\":{},\"strings\":{}}",
        "{\"version\":1,\"ints\":{\"a\":1},\"floats\":{}}", // a section missing
        "\xff\xfe garbage",
    };
    std::vector<std::string> logged;
    const int listener = engine::Log::AddListener([&](const engine::LogMessage& message) {
        if (message.level == engine::LogLevel::Error) logged.emplace_back(message.text);
    });
    for (const char* content : damaged) {
        test::TemporaryFolder folder;
        const std::string path = folder / "prefs.json";
        engine::AtomicFile::Write(path, std::string_view(content));
        logged.clear();

        Preferences prefs(path);
        EXPECT_FALSE(prefs.HasKey("a")) << content;
        ASSERT_EQ(logged.size(), 1u) << content;
        EXPECT_NE(logged[0].find(path), std::string::npos) << logged[0];
        EXPECT_EQ(engine::AtomicFile::Read(prefs.DamagedPath()), content);
        EXPECT_FALSE(std::filesystem::exists(path));

        prefs.SetInt("a", 5);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(path).GetInt("a"), 5);
    }
    engine::Log::RemoveListener(listener);
}
