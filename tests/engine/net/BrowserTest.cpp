/*
 * Checks that an address given to Browser reaches an external opener program intact and that other
 * addresses are refused. The two tests that open something write a small shell script as the
 * opener; it records its argument in a file, and the test waits for that file and compares its
 * text. The refusal test names an opener that does not exist and counts warnings through a log
 * listener.
 */
#include "engine/net/Browser.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using engine::Browser;

TEST(Browser, TheAddressReachesTheOpenerAsOneUntouchedArgument) {
    test::TemporaryFolder folder;
    const std::string opener = folder / "opener";
    const std::string record = folder / "record";
    // The script writes to a .tmp name and then renames it, because the loop below looks only for
    // existence and could otherwise read a half-written record. Mode 0755 lets the script be
    // started as a program.
    engine::AtomicFile::Write(opener,
                              "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + record + ".tmp' && mv '" + record +
                                  ".tmp' '" + record + "'\n",
                              0755);
    Browser browser(opener);
    // Holds characters a shell would act on (&, ;, $(), backticks, |). If a shell parsed the
    // address, the argument count or the recorded text would differ.
    const std::string url = "https://example.com/a?b=1&c=$(touch%20pwned);d=`id`|x";
    ASSERT_TRUE(browser.Open(url));

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(engine::AtomicFile::Read(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(Browser, OnlyWebAndMailAddressesAreOpened) {
    int warnings = 0;
    const int listener = engine::Log::AddListener([&](const engine::LogMessage& message) {
        if (message.level == engine::LogLevel::Warning) ++warnings;
    });
    Browser browser("/nonexistent/opener");
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-https://x.org", "https://a b.org",
                            "https://x.org/\nsecond", "http:", "https:/x.org", "", "ftp://x.org", "/usr/bin/env"}) {
        EXPECT_FALSE(Browser::IsAllowed(url)) << url;
        EXPECT_FALSE(browser.Open(url)) << url;
    }
    for (const char* url : {"https://x.org", "HTTP://x.org/a?b#c", "mailto:help@x.org?subject=Hi%20there"})
        EXPECT_TRUE(Browser::IsAllowed(url)) << url;
    // An opener that cannot start is reported, not taken as opened.
    EXPECT_FALSE(browser.Open("https://x.org"));
    // The listener refers to the local counter, so it has to go before the test returns.
    engine::Log::RemoveListener(listener);
    // Ten refused addresses each warn once in Open, and the opener that cannot start adds one: 10
    // + 1. IsAllowed adds none.
    EXPECT_EQ(warnings, 11);
}

TEST(Browser, AShippedPageOpensAsAnEscapedFileAddressAndNothingElseDoes) {
    test::TemporaryFolder folder;
    const std::string opener = folder / "opener";
    const std::string record = folder / "record";
    engine::AtomicFile::Write(
        opener, "#!/bin/sh\nprintf '%s' \"$1\" > '" + record + ".tmp' && mv '" + record + ".tmp' '" + record + "'\n",
        0755);
    const std::string page = folder / "terms & privacy.html";
    engine::AtomicFile::Write(page, std::string_view("<p>terms</p>"));
    Browser browser(opener);
    EXPECT_FALSE(browser.OpenFile("relative.html"));
    EXPECT_FALSE(browser.OpenFile(folder / "missing.html"));
    EXPECT_FALSE(browser.OpenFile(folder.Path()));
    ASSERT_TRUE(browser.OpenFile(page));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Only the file name is written escaped here, so the comparison relies on a folder path that
    // needs no escaping.
    std::string expected = "file://" + folder.Path() + "/terms%20%26%20privacy.html";
    EXPECT_EQ(engine::AtomicFile::Read(record), expected);
}
