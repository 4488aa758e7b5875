/*
 * Checks that the detector passes only when a successful HTTP reply contains the configured
 * marker, and that silence, garbage, an absent server or an unset marker give false. A check
 * starts a request to a loopback address, then alternates engine frames with short sleeps, so that
 * both frame time and wall time move on until the callback comes. The request's time limit is
 * counted in frame time, so the frame length a test picks decides how soon it runs out. Log lines
 * gathered by a listener tell the kinds of failure apart, and the last test drives NasFileReader
 * in the same way.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <thread>

#include "../clock/TimeServers.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "shell/qa/NasFileReader.h"
#include "shell/qa/TestModeNasWifiDetector.h"
#include "shell/qa/TestModeSettings.h"

namespace JX::Shell {
namespace {

using ClockTest::WebAnswer;
using ClockTest::WebServer;
using namespace std::chrono_literals;

/// A loopback server that answers every connection with bytes that are no HTTP, then hangs up.
class GarbageServer {
public:
    GarbageServer() {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
        // reads it back. Tests running side by side therefore do not compete for a fixed port.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Listening starts before the thread does, so a client may connect as soon as the
        // constructor returns, even if accept has not been reached yet.
        listen(_socket, 4);
        _thread = std::thread([this] {
            while (!_stopping) {
                int client = accept(_socket, nullptr, nullptr);
                if (client < 0) return;
                // The marker is in these bytes although they do not begin with an HTTP status
                // line, so a check that merely searched the raw bytes would wrongly pass.
                const char junk[] = "\x16\x03\x01 gorb-qa-marker-0001\r\n\xff\xfe";
                (void)!write(client, junk, sizeof(junk));
                close(client);
            }
        });
    }
    // The order matters: the flag is set first, shutdown wakes the thread blocked in accept, and
    // join waits for it while the members it uses still exist. Destroying a thread that is still
    // joinable would end the process.
    ~GarbageServer() {
        _stopping = true;
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/qa"; }

private:
    int _socket = -1;
    int _port = 0;
    // Atomic because the destructor writes it while the server's thread reads it.
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

/// The check on a component of its own, against the test's loopback servers.
class TestServerCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, false);
        engine::SceneManager::Create("Starter", engine::LoadMode::Single);
        detector = &engine::Entity::Create("TestModeRunner").AddComponent<TestModeNasWifiDetector>();
        TestModeSettings::Current() = {};
        TestModeSettings::Current().Marker = "gorb-qa-marker-0001";
        // The listener captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        _listener = engine::Log::AddListener([this](const engine::LogMessage& m) { lines.emplace_back(m.text); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        TestModeSettings::Current() = {};
        engine::Runtime::Reset();
    }
    // Runs the check with frames of `frameSeconds` until it answers; counts the answers.
    std::optional<bool> Check(double frameSeconds = 0.002) {
        answers = 0;
        // Stays empty when no answer comes within five seconds. An empty optional equals neither
        // true nor false, so a hung check fails whichever outcome the test expects.
        std::optional<bool> outcome;
        detector->IsTestModeWifi([&](bool passed) {
            outcome = passed;
            ++answers;
        });
        // This wall-clock limit only guards against a hang and is separate from the request's own
        // limit of 0.2 seconds of frame time. At the default 0.002 seconds that is about 100
        // frames, each followed by a sleep of at least a millisecond, which gives the server real
        // time to reply.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!outcome && std::chrono::steady_clock::now() < end) {
            engine::Runtime::Frame(frameSeconds);
            std::this_thread::sleep_for(1ms);
        }
        // A late answer must not call back a second time.
        for (int i = 0; i < 5; ++i)
            engine::Runtime::Frame(frameSeconds);
        return outcome;
    }
    // Accepts the text as a whole line behind the detector's prefix or anywhere inside a line, so
    // a negative check means that no line contains it at all.
    bool Logged(const std::string& text) const {
        return std::find(lines.begin(), lines.end(), "Brel<TestModeNasWifiDetector>: " + text) != lines.end() ||
               std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }

    WebServer web;
    TestModeNasWifiDetector* detector = nullptr;
    std::vector<std::string> lines;
    int answers = 0;

private:
    int _listener = -1;
};

TEST_F(TestServerCheckTest, PassesOnlyWhenTheServerAnswersWithTheMarker) {
    struct Case {
        const char* what;
        WebAnswer answer;
        bool passes;
        const char* log;
    };
    // The third case differs from the marker only in its last digit, and the fourth carries the
    // right marker under status 500, so the status counts as well as the text.
    for (const Case& c : {
             Case{"the marker alone", {200, "gorb-qa-marker-0001"}, true, "TestMode WIFI: enabled."},
             Case{"the marker inside other text",
                  {200, "<html>ok gorb-qa-marker-0001 here</html>"},
                  true,
                  "TestMode WIFI: enabled."},
             Case{"another text", {200, "gorb-qa-marker-0002"}, false, "TestMode WIFI: wrong."},
             Case{"an error status with the marker", {500, "gorb-qa-marker-0001"}, false, "Permission request failed."},
         }) {
        web.Answer("qa", c.answer);
        TestModeSettings::Current().ServerAddress = web.Url("qa");
        // Emptied for each case, or a line logged by an earlier one could satisfy the check.
        lines.clear();
        EXPECT_EQ(Check(), c.passes) << c.what;
        EXPECT_EQ(answers, 1) << c.what;
        EXPECT_TRUE(Logged(c.log)) << c.what;
    }
}

TEST_F(TestServerCheckTest, FailsQuietlyOnSilenceGarbageNoServerOrNoMarker) {
    // Silence: the server holds its answer past 0.2 s of frame time.
    web.Answer("qa", {200, "gorb-qa-marker-0001", "text/plain", {}, true});
    TestModeSettings::Current().ServerAddress = web.Url("qa");
    // At a sixtieth of a second per frame, the limit is reached after about twelve frames.
    EXPECT_EQ(Check(1.0 / 60.0), false);
    EXPECT_TRUE(Logged("Permission request timed out."));

    GarbageServer garbage;
    TestModeSettings::Current().ServerAddress = garbage.Url();
    EXPECT_EQ(Check(), false);
    EXPECT_EQ(answers, 1);

    // Nothing is expected to listen on this port, so it stands for a server that is absent.
    TestModeSettings::Current().ServerAddress = "http://127.0.0.1:1/qa";
    EXPECT_EQ(Check(), false);

    // With no marker set there is nothing to look for: no request goes out.
    web.Answer("qa", {200, ""});
    TestModeSettings::Current().ServerAddress = web.Url("qa");
    TestModeSettings::Current().Marker.clear();
    lines.clear();
    EXPECT_EQ(Check(), false);
    EXPECT_TRUE(Logged("TestMode WIFI: no marker is set."));
    // The comparison itself also refuses an unset marker, which a plain substring search would
    // find in any text.
    EXPECT_FALSE(TestModeNasWifiDetector::Passes("anything", ""));
}

TEST_F(TestServerCheckTest, TheHandReaderLogsTheResultBeforeTheReplyAndNothingOnFailure) {
    // Runs frames until the task is done or five seconds have passed, and only then reads its
    // result. The generic parameter spares naming the task's type.
    const auto run = [](auto task) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!task.IsDone() && std::chrono::steady_clock::now() < end) {
            engine::Runtime::Frame(0.01);
            std::this_thread::sleep_for(1ms);
        }
        return task.Result();
    };
    web.Answer("qa", {200, "gorb-qa-marker-0001"});
    TestModeSettings::Current().ServerAddress = web.Url("qa");
    EXPECT_EQ(run(NasFileReader::SendRequestAsync()), std::optional<std::string>("gorb-qa-marker-0001"));
    // The position of the status line is kept because the reply must be the very next line. The
    // second assertion makes sure that there is one before it is read.
    const auto result = std::find(lines.begin(), lines.end(), "Success, status 200");
    ASSERT_NE(result, lines.end());
    ASSERT_NE(result + 1, lines.end());
    EXPECT_EQ(*(result + 1), "Response: gorb-qa-marker-0001");

    // Without this, the reply logged by the successful request would still be found and the last
    // check would fail.
    lines.clear();
    web.Answer("qa", {404, "gone"});
    // An error status gives no value at all, so the body "gone" never reaches the caller.
    EXPECT_EQ(run(NasFileReader::SendRequestAsync()), std::nullopt);
    EXPECT_TRUE(Logged("Request failed: "));
    EXPECT_FALSE(Logged("Response: "));
}

} // namespace
} // namespace JX::Shell
