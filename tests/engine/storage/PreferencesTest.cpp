/*
 * Checks that preferences reach their file and come back unchanged, and that a file which cannot
 * be read is put aside whole. Loading happens in the constructor, so the tests save with one
 * object and read with a new one on the same path. For a damaged file the new object starts empty,
 * logs one error that names the path, and leaves the old bytes at DamagedPath(). The damage tests
 * watch this through a log listener, which refers to local variables and is removed once the cases
 * have run.
 */
#include "engine/storage/Preferences.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

using engine::Preferences;

TEST(Preferences, ValuesSurviveASaveAndReload) {
    test::TemporaryFolder folder;
    const std::string path = folder / "prefs.json";
    {
        Preferences prefs(path);
        // This is the smallest 32-bit int. It is written as a subtraction because 2147483648 does
        // not fit an int before the minus sign is applied.
        prefs.SetInt("coins", -2147483647 - 1);
        // 0.1f has no exact binary form, so the file must hold enough digits to give back the very
        // same float; the check below is for equality, not nearness.
        prefs.SetFloat("volume", 0.1f);
        // JSON has no number for NaN or infinity, so these two need a form of their own in the
        // file.
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs.SetFloat("far", -std::numeric_limits<float>::infinity());
        prefs.SetString("name", "Zoë \"the\" gardener\n");
        // A key holds one value of one type: setting the int has to remove the string, or the
        // GetString below would find "text" instead of the fallback.
        prefs.SetString("replaced", "text");
        prefs.SetInt("replaced", 7);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    const Preferences prefs(path);
    EXPECT_EQ(prefs.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    // NaN is unequal even to itself, so it cannot be checked with EXPECT_EQ.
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
    // In the first and fifth cases "a" is well formed and the fault lies elsewhere, so they show
    // that a value already read is dropped too. 99999999999 does not fit a 32-bit int and counts
    // as damage instead of being cut down.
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
        // Messages of other levels are left out, so they cannot upset the count of one error per
        // file.
        if (message.level == engine::LogLevel::Error) logged.emplace_back(message.text);
    });
    for (const char* content : damaged) {
        // A new folder for each case means that a copy set aside earlier cannot pass for this
        // one's.
        test::TemporaryFolder folder;
        const std::string path = folder / "prefs.json";
        engine::AtomicFile::Write(path, std::string_view(content));
        logged.clear();

        Preferences prefs(path);
        EXPECT_FALSE(prefs.HasKey("a")) << content;
        ASSERT_EQ(logged.size(), 1u) << content;
        EXPECT_NE(logged[0].find(path), std::string::npos) << logged[0];
        // The copy must match byte for byte, and the original path must be free again.
        EXPECT_EQ(engine::AtomicFile::Read(prefs.DamagedPath()), content);
        EXPECT_FALSE(std::filesystem::exists(path));

        // After the damage the object still works: its save writes a new file at the old path,
        // which another object can read.
        prefs.SetInt("a", 5);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(path).GetInt("a"), 5);
    }
    engine::Log::RemoveListener(listener);
}

// Truncated and bit-flipped files: each either reads whole or is set aside with its bytes, and logged; never half.
// GORB_DAMAGE_CASES and GORB_DAMAGE_SEED set a longer run.
TEST(Preferences, ARandomlyDamagedFileReadsWholeOrIsSetAside) {
    test::TemporaryFolder folder;
    const std::string path = folder / "prefs.json";
    {
        Preferences prefs(path);
        // This makes 36 keys, twelve of each type. The floats are quarters, which are exact, and
        // each text ends in characters that JSON has to escape.
        for (int n = 0; n < 12; ++n) {
            prefs.SetInt("int" + std::to_string(n), n * 1000003);
            prefs.SetFloat("float" + std::to_string(n), n * 0.25f);
            prefs.SetString("text" + std::to_string(n), std::string(n, 'x') + "\"\\\n");
        }
        ASSERT_TRUE(prefs.Save());
    }
    const std::string whole = *engine::AtomicFile::Read(path);
    const char* casesText = std::getenv("GORB_DAMAGE_CASES");
    const char* seedText = std::getenv("GORB_DAMAGE_SEED");
    // An unset or empty variable gives the default. Text that is not a number makes std::stoul
    // throw, which fails the test.
    const unsigned cases = casesText && *casesText ? std::stoul(casesText) : 400;
    // With a fixed seed each run makes the same damage, so a reported case number can be
    // reproduced.
    std::mt19937 random(seedText && *seedText ? std::stoul(seedText) : 12);
    int logged = 0;
    const int listener = engine::Log::AddListener([&](const engine::LogMessage& message) {
        if (message.level == engine::LogLevel::Error) ++logged;
    });
    for (unsigned n = 0; n < cases; ++n) {
        std::string damaged = whole;
        // Cases 0, 3, 6 and so on are cut short. The new length is at most one less than the
        // whole, so at least one byte is lost, and it may be 0.
        if (n % 3 == 0) {
            damaged.resize(std::uniform_int_distribution<std::size_t>(0, whole.size() - 1)(random));
        } else {
            for (int flip = std::uniform_int_distribution<int>(1, 4)(random); flip > 0; --flip) {
                const std::size_t at = std::uniform_int_distribution<std::size_t>(0, whole.size() - 1)(random);
                // Flips one bit of one byte. Two flips can land on the same bit and cancel out, in
                // which case the file is whole again and takes the second branch below.
                damaged[at] = static_cast<char>(damaged[at] ^ (1 << std::uniform_int_distribution<int>(0, 7)(random)));
            }
        }
        // Clears the copy left by an earlier case, so the comparison below cannot be met by old
        // bytes. Removing a file that is not there is no error.
        std::filesystem::remove(path + ".damaged");
        engine::AtomicFile::Write(path, std::string_view(damaged));
        logged = 0;
        const Preferences prefs(path);
        // Both outcomes are allowed, and the log tells which one happened and so which checks
        // apply.
        if (logged > 0) {
            EXPECT_EQ(logged, 1) << "case " << n;
            EXPECT_EQ(engine::AtomicFile::Read(prefs.DamagedPath()), damaged) << "case " << n;
            EXPECT_FALSE(prefs.HasKey("int0")) << "case " << n << ": nothing of a damaged file is kept";
        } else {
            // Still a whole file: every key is there, though a flipped byte may have changed a name or a value.
            EXPECT_EQ(engine::AtomicFile::Read(path), damaged) << "case " << n;
            int present = 0;
            for (int k = 0; k < 12; ++k)
                present += prefs.HasKey("int" + std::to_string(k)) + prefs.HasKey("float" + std::to_string(k)) +
                           prefs.HasKey("text" + std::to_string(k));
            // There are at most four flips, and one flip can change the name of one key, so at
            // least 32 of the 36 must still be found.
            EXPECT_GE(present, 36 - 4) << "case " << n;
        }
    }
    engine::Log::RemoveListener(listener);
}
