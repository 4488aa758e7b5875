/*
 * Checks the time sources at three levels: the parsers on fixed bytes and texts, single sources
 * and whole races against loopback servers, and the parsers again on randomly damaged input. The
 * servers give the same moment, 1 March 2024 at midnight UTC, in different forms, so a result
 * alone does not tell which source won; the captured log lines do. Tasks advance only while frames
 * run, which is why the tests wait through Finish or FramesUntil. Failure has two shapes that the
 * tests keep apart: a task that ends with no time, and a task that ends faulted.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/Network.h"
#include "framework/kernel/Lg.h"
#include "shell/clock/TimeServers.h"
#include "shell/clock/sources/HttpsRealLiftTimeChecker.h"
#include "shell/clock/sources/HttpsTimeHelper.h"
#include "shell/clock/sources/InternetTimeHelper.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "shell/clock/sources/NtpDateTimeChecker.h"
#include "shell/clock/sources/WorldTimeApiResponse.h"

#include <cstdlib>
#include <random>
#include <type_traits>

namespace JX::Shell::ClockTest {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using TimeTask = engine::Task<std::optional<DateTime>>;

const DateTime March1(2024, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc);

// Gives each test fresh settings, its own servers and a record of the log. Sources report their
// failures only as log text, so many checks search those lines.
class TimeSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        InternetTimeSettings::Current() = {};
        InternetTimeSettings::Current().NtpPort = sntp.Port();
        InternetTimeSwitches::UseIPV4ForNTP = false;
        // The listener stores a copy of each text, so the lines can be searched after the message
        // itself is gone.
        _listener = engine::Log::AddListener([this](const engine::LogMessage& m) { lines.emplace_back(m.text); });
    }
    void TearDown() override {
        // The listener points at this fixture and must not outlive it.
        engine::Log::RemoveListener(_listener);
        InternetTimeSwitches::UseIPV4ForNTP = false;
        InternetTimeSettings::Current() = {};
        engine::Runtime::Reset();
    }
    // The task's outcome once it has finished.
    TimeTask Finish(TimeTask task) {
        // A time-out marks the test as failed but still returns the task, so the caller's own
        // checks run as well. Serving the SNTP server here means that a test wanting it silent
        // must leave Reply empty or wait without it.
        EXPECT_TRUE(FramesUntil([&] { return task.IsDone(); }, &sntp)) << "the source never finished";
        return task;
    }
    // Matches any part of a line, so callers need not know the text around the words they look
    // for.
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    SntpServer sntp;
    WebServer web;
    std::vector<std::string> lines;

private:
    int _listener = 0;
};

TEST(NtpReply, ReadsTheTransmitStampAndRefusesWhatNoServerTimeIs) {
    // E9 8B 99 00 80 00 00 00: 3,918,240,000 s and half a second after 1900.
    const DateTime time = NtpDateTimeChecker::ReadReply(NtpReply(0xE98B9900u, 0x80000000u));
    EXPECT_EQ(time, March1 + engine::TimeSpan::FromMilliseconds(500));
    EXPECT_EQ(time.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(NtpDateTimeChecker::SwapEndianness(0x11223344u), 0x44332211u);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> reply;
    };
    // The stamp in these bytes is good, so only the missing last byte can cause the refusal.
    auto shortReply = NtpReply(0xE98B9900u, 0);
    shortReply.resize(47);
    // Each case departs from an acceptable reply in one respect, such as mode 3 or 5 in place of
    // 4, so every rule is tested by itself.
    for (const Case& refused :
         {Case{"a refusal (stratum 0)", NtpReply(0xE98B9900u, 0, 4, 0)},
          Case{"an unsynchronised server", NtpReply(0xE98B9900u, 0, 4, 16)},
          Case{"a client's packet", NtpReply(0xE98B9900u, 0, 3)}, Case{"a broadcast", NtpReply(0xE98B9900u, 0, 5)},
          Case{"a zero stamp", NtpReply(0, 0)}, Case{"47 bytes", shortReply}})
        EXPECT_THROW(NtpDateTimeChecker::ReadReply(refused.reply), std::runtime_error) << refused.what;
}

TEST(TimeTexts, JsonAndDateHeaderFormsReadAsUtc) {
    // 08:00 at an offset of +08:00 is 00:00 UTC; the offset has to be applied, not dropped.
    WorldTimeApiResponse zoned = WorldTimeApiResponse::Parse(
        R"({"abbreviation": "CST", "datetime": "2024-03-01T08:00:00+08:00", "unixtime": 1709251200})");
    EXPECT_EQ(ParseUtcDateTime(zoned.GetBestTimeString()), March1);
    // An empty datetime is passed over in favour of dateTime, and a text without a zone is taken
    // as UTC.
    WorldTimeApiResponse bare = WorldTimeApiResponse::Parse(R"({"datetime": "", "dateTime": "2024-03-01T00:00:00"})");
    EXPECT_EQ(bare.GetBestTimeString(), "2024-03-01T00:00:00");
    EXPECT_EQ(ParseUtcDateTime(bare.GetBestTimeString())->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(ParseUtcDateTime("2024-03-01T00:00:00Z"), March1);
    // A member that is not a string counts as absent and gives an empty text, not an error.
    EXPECT_EQ(WorldTimeApiResponse::Parse(R"({"datetime": 5})").GetBestTimeString(), "");
    EXPECT_THROW(WorldTimeApiResponse::Parse("<html>time</html>"), std::exception);
    // Valid JSON is not enough: the top level must be an object.
    EXPECT_THROW(WorldTimeApiResponse::Parse(R"(["2024-03-01T00:00:00"])"), std::exception);

    EXPECT_EQ(HttpsRealLiftTimeChecker::ParseHttpDate("Fri, 01 Mar 2024 00:00:00 GMT"), March1);
    // One departure each: another zone name, a weekday that does not fit the date (1 March 2024
    // was a Friday), a one-digit day, hour 24, a day February lacks, another format and no text at
    // all.
    for (const char* refused :
         {"Fri, 01 Mar 2024 00:00:00 UTC", "Thu, 01 Mar 2024 00:00:00 GMT", "Fri, 1 Mar 2024 00:00:00 GMT",
          "Fri, 01 Mar 2024 24:00:00 GMT", "Fri, 31 Feb 2024 00:00:00 GMT", "2024-03-01T00:00:00Z", ""})
        EXPECT_FALSE(HttpsRealLiftTimeChecker::ParseHttpDate(refused)) << refused;
}

TEST_F(TimeSourcesTest, EachKindOfSourceCanWinTheRaceAlone) {
    sntp.Reply = NtpReplyFor(March1);
    // 09:00 at +09:00 is the same moment that the other two sources give.
    web.Answer("json", {.Body = R"({"datetime": "2024-03-01T09:00:00+09:00"})"});
    web.Answer(
        "site",
        {.Body = "<html></html>", .ContentType = "text/html", .Headers = {{"Date", "Fri, 01 Mar 2024 00:00:00 GMT"}}});
    struct Case {
        std::vector<std::string> ntp, json, sites;
        std::string winner;
    };
    for (const Case& race : {Case{{"127.0.0.1"}, {}, {}, "127.0.0.1"}, Case{{}, {web.Url("json")}, {}, web.Url("json")},
                             Case{{}, {}, {web.Url("site")}, web.Url("site")}}) {
        // Lines from the previous race would otherwise satisfy the search for a winner.
        lines.clear();
        TimeTask task = Finish(InternetTimeHelper::GetFirstNetworkUtcTimeAsync(race.ntp, race.json, race.sites));
        EXPECT_EQ(task.Result(), March1) << race.winner;
        EXPECT_TRUE(Logged("Got UtcTime FROM: " + race.winner)) << race.winner;
    }
}

TEST_F(TimeSourcesTest, GarbageFromASourceGivesNoTime) {
    // A zero transmit stamp is well formed in length and mode but carries no time.
    sntp.Reply = NtpReply(0, 0);
    web.Answer("json", {.Body = R"({"datetime": "soon"})"});
    web.Answer("nodate", {.Body = "hi", .ContentType = "text/plain"});
    web.Answer("zone", {.Body = "", .Headers = {{"Date", "Fri, 01 Mar 2024 00:00:00 CET"}}});
    // The Date header is good here; the status of 500 alone must rule the answer out.
    web.Answer("missing", {.Status = 500, .Headers = {{"Date", "Fri, 01 Mar 2024 00:00:00 GMT"}}});

    TimeTask race = Finish(InternetTimeHelper::GetFirstNetworkUtcTimeAsync(
        {"127.0.0.1"}, {web.Url("json")}, {web.Url("nodate"), web.Url("zone"), web.Url("missing")}));
    // Sources that fail one by one leave the race without a time, but not faulted.
    EXPECT_EQ(race.Result(), std::nullopt);
    EXPECT_TRUE(Logged("Error fetching time from 127.0.0.1: the reply carries no server time"));
    EXPECT_TRUE(Logged("Failed to parse datetime."));
    EXPECT_TRUE(Logged("Failed get DateTime " + web.Url("nodate") + " the answer has no Date header"));
    EXPECT_TRUE(Logged("Failed get DateTime " + web.Url("zone")));
    EXPECT_TRUE(Logged("HTTP " + web.Url("missing") + " Error: the server answered with status 500"));
    EXPECT_TRUE(Logged("NTP server failed: 127.0.0.1"));
    EXPECT_TRUE(Logged("⬆current Task left Count: 0"));
}

TEST_F(TimeSourcesTest, ALaterSourceWinsWhenTheFirstFailsAndTheWinnerCancelsTheRest) {
    web.Answer("site", {.Headers = {{"Date", "Fri, 01 Mar 2024 00:00:00 GMT"}}});
    // The year 2030 would show at once if this answer were ever taken for the winner.
    web.Answer("held", {.Body = R"({"datetime": "2030-01-01T00:00:00Z"})", .Hold = true});
    // Nothing listens at port 9 of the loopback: the request fails at once.
    TimeTask race = InternetTimeHelper::GetFirstNetworkUtcTimeAsync(
        {"127.0.0.1"}, {"http://127.0.0.1:9/none", web.Url("held")}, {web.Url("site")});
    // The SNTP server is not passed in, so its request is never read and that source keeps
    // waiting.
    EXPECT_TRUE(FramesUntil([&] { return race.IsDone(); }));
    EXPECT_EQ(race.Result(), March1);
    EXPECT_TRUE(Logged("NTP server failed: http://127.0.0.1:9/none"));
    // The silent SNTP server is no failure: it is still waiting when the site wins.
    EXPECT_FALSE(Logged("NTP server failed: 127.0.0.1<"));
    // The silent SNTP server's wait and the held request end with the win.
    EXPECT_TRUE(FramesUntil([&] { return Logged("cancel :127.0.0.1") && Logged("HTTP request cancelled."); }));
    EXPECT_EQ(engine::Network::Main().Http.Pending(), 0u);
}

TEST_F(TimeSourcesTest, AJsonServiceAnsweringAPageEndsTheRace) {
    sntp.Reply.reset();
    // A body that is not JSON faults the whole race, while JSON with an unreadable date, as in the
    // garbage test, only loses its source. The SNTP server is silent, so the fault must end the
    // race without waiting for it.
    web.Answer("html", {.Body = "<html><body>Service moved</body></html>", .ContentType = "text/html"});
    TimeTask race = Finish(InternetTimeHelper::GetFirstNetworkUtcTimeAsync({"127.0.0.1"}, {web.Url("html")}, {}));
    EXPECT_TRUE(race.IsFaulted());
    EXPECT_THROW(race.Result(), std::exception);
}

TEST_F(TimeSourcesTest, NoSourcesGiveNoTimeAtOnce) {
    TimeTask race = InternetTimeHelper::GetFirstNetworkUtcTimeAsync({}, {}, {});
    // No frame has run yet: the task must come back already finished.
    ASSERT_TRUE(race.IsDone());
    EXPECT_EQ(race.Result(), std::nullopt);
}

TEST_F(TimeSourcesTest, TheIpv4SwitchRefusesAHostWithOnlyIpv6Addresses) {
    InternetTimeSwitches::UseIPV4ForNTP = true;
    TimeTask task = Finish(NtpDateTimeChecker::GetNetworkUtcTimeAsync("::1", {}));
    // The refusal shows up as a missing time plus a log line, not as a fault.
    EXPECT_EQ(task.Result(), std::nullopt);
    EXPECT_TRUE(Logged("No IPv4 address found."));
    EXPECT_EQ(sntp.Requests, 0);
}

TEST_F(TimeSourcesTest, TheKeyedJsonFormReadsTheNamedMember) {
    web.Answer("keyed", {.Body = R"({"utc": "2024-03-01T00:00:00Z", "bad": "noon"})"});
    // The last argument names the member to read. An absent member gives no time, but one that is
    // present and unreadable faults the task.
    EXPECT_EQ(Finish(HttpsTimeHelper::GetUtcTimeAsync(web.Url("keyed"), {}, "utc")).Result(), March1);
    EXPECT_EQ(Finish(HttpsTimeHelper::GetUtcTimeAsync(web.Url("keyed"), {}, "other")).Result(), std::nullopt);
    EXPECT_TRUE(Finish(HttpsTimeHelper::GetUtcTimeAsync(web.Url("keyed"), {}, "bad")).IsFaulted());
}

TEST_F(TimeSourcesTest, TheDiagnosticRaceTakesTheFirstSiteWithADate) {
    web.Answer("down", {.Status = 503});
    web.Answer("site", {.Headers = {{"Date", "Fri, 01 Mar 2024 00:00:00 GMT"}}});
    // The site that answers 503 comes first, so the race has to pass over it.
    TimeTask race = Finish(HttpsRealLiftTimeChecker::GetInternetDateTimeUtc({web.Url("down"), web.Url("site")}));
    EXPECT_EQ(race.Result(), March1);
    EXPECT_TRUE(Logged("Internet time:" + web.Url("site") + " 2024-03-01 00:00:00"));

    TimeTask none = Finish(HttpsRealLiftTimeChecker::GetInternetDateTimeUtc({web.Url("down")}));
    EXPECT_EQ(none.Result(), std::nullopt);
    EXPECT_TRUE(Logged("All URL requests failed, using local time."));
}

} // namespace
} // namespace JX::Shell::ClockTest

namespace JX::Shell::ClockTest {
namespace {

// Damaged time replies of every kind the game reads: each gives a time, none, or an error, and never a crash or a
// hang. GORB_DAMAGE_CASES and GORB_DAMAGE_SEED set a longer run.
TEST(DamagedTimeReplies, GiveATimeNoneOrAnErrorAndNeverCrash) {
    const char* casesText = std::getenv("GORB_DAMAGE_CASES");
    const char* seedText = std::getenv("GORB_DAMAGE_SEED");
    // An unset or empty variable falls back to the default. The fixed default seed makes ordinary
    // runs repeat the same damage.
    const unsigned cases = casesText && *casesText ? std::stoul(casesText) : 2000;
    std::mt19937 random(seedText && *seedText ? std::stoul(seedText) : 12);
    // Works on both byte vectors and strings. Every fourth case cuts the input short, and the
    // others flip bits in place, so lengths and contents are both covered. All three inputs draw
    // from one generator, so repeating case n needs the same seed and all the cases before it.
    auto damage = [&](auto& bytes, unsigned n) {
        // With no bytes, size() - 1 would wrap round to a huge upper bound.
        if (bytes.empty()) return;
        if (n % 4 == 0) {
            // The new length runs from 0 to one less than the old, so at least one byte is lost.
            bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random));
            return;
        }
        // One to six single-bit flips; bit 3 turns 0x24 into 0x2C, for instance. Two flips may hit
        // the same bit and cancel out.
        for (int flip = std::uniform_int_distribution<int>(1, 6)(random); flip > 0; --flip) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
            bytes[at] ^= static_cast<std::remove_reference_t<decltype(bytes[at])>>(
                1 << std::uniform_int_distribution<int>(0, 7)(random));
        }
    };
    const std::vector<std::uint8_t> ntp = NtpReply(0xE98B9900u, 0x80000000u);
    const std::string json = R"({"abbreviation":"UTC","datetime":"2024-03-01T00:00:00.123456+00:00","dateTime":"x"})";
    const std::string header = "Fri, 01 Mar 2024 00:00:00 GMT";
    const DateTime earliest(1900, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    for (unsigned n = 0; n < cases; ++n) {
        std::vector<std::uint8_t> reply = ntp;
        damage(reply, n);
        try {
            // The stamp counts up from 1900, so whatever the damaged bits say, an accepted reply
            // cannot give an earlier time.
            EXPECT_GE(NtpDateTimeChecker::ReadReply(reply), earliest);
        } catch (const std::runtime_error&) {
        }
        std::string body = json;
        damage(body, n);
        // Only the content error is an accepted refusal here; any other exception escapes and
        // fails the test.
        try {
            (void)ParseUtcDateTime(WorldTimeApiResponse::Parse(body).GetBestTimeString());
        } catch (const engine::ContentError&) {
        }
        // The date parsers run outside any try block: they must report bad text through their
        // result and throw nothing.
        std::string date = header;
        damage(date, n);
        (void)HttpsRealLiftTimeChecker::ParseHttpDate(date);
        (void)ParseUtcDateTime(date);
    }
}

} // namespace
} // namespace JX::Shell::ClockTest
