/*
 * Exercises HttpClient against a real HTTP server on the loopback interface and against file
 * addresses. LoopbackServer answers on its own threads, while the client's callbacks run on the
 * test's thread inside Poll, so tests drive the client with PollUntil, or with Fetch, which sends
 * one request and polls until its answer is in. The routes that hold back an answer share a mutex,
 * a condition variable and counters with the test, so a test can tell that a request has arrived
 * before it acts on it.
 */
#include "engine/net/HttpClient.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

using namespace std::chrono_literals;

// A server on 127.0.0.1 with the few routes the tests need, on its own thread.
class LoopbackServer {
public:
    // Registers every route before listening starts and returns only once the server runs, so a
    // test may send its first request straight away.
    LoopbackServer() {
        _server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Reply", "hi " + request.get_header_value("X-Name"));
            response.set_content("hello", "text/plain");
        });
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Method", request.method);
            response.set_content(request.body, request.get_header_value("Content-Type"));
        };
        _server.Post("/echo", echo);
        _server.Put("/echo", echo);
        // The target route builds its reply header from X-Name, so a test can see whether the
        // client sent its own headers again after the redirect.
        _server.Get("/old",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/hello"); });
        _server.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        // Holds its answer until the test releases it, counting who is waiting.
        _server.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            ++_waiting;
            _changed.notify_all();
            // Waiting gives up the mutex, which lets Waiting() and Release() in meanwhile. The ten
            // seconds bound how long a forgotten request can hold a server thread. Once _released
            // is set it stays set, so later requests to this route are answered at once.
            _changed.wait_for(lock, 10s, [&] { return _released; });
            response.set_content(std::to_string(_waiting), "text/plain");
        });
        // Answers only once eight requests are in at the same time.
        _server.Get("/together", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            ++_together;
            _changed.notify_all();
            // The eighth arrival makes the condition true and its notify wakes the other seven. If
            // the client ran fewer at once, the first would wait out its ten seconds and answer
            // "alone".
            const bool met = _changed.wait_for(lock, 10s, [&] { return _together >= 8; });
            response.set_content(met ? "met" : "alone", "text/plain");
        });
        // The system picks a free port, so parallel test runs do not collide. Binding before the
        // thread starts means _port is set before anything reads it.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(1ms);
    }

    ~LoopbackServer() {
        // Handlers still waiting in the held route are let go first; otherwise shutting down could
        // last until their ten seconds ran out. The join then comes before the mutex and counters
        // they use are destroyed.
        Release();
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    int Waiting() {
        std::lock_guard lock(_mutex);
        return _waiting;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        // Set under the lock, so a handler that has just tested the flag but is not yet asleep
        // cannot miss the notification.
        _released = true;
        _changed.notify_all();
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _changed;
    int _waiting = 0;
    int _together = 0;
    bool _released = false;
};

// Runs frames until `done` holds, or fails after a generous deadline.
template <typename Done>
bool PollUntil(HttpClient& client, Done done, std::chrono::milliseconds deadline = 10s) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    // The condition is tested before the first Poll and before the deadline, so one that already
    // holds succeeds without running a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Sends one request and polls until its callback has stored a copy of the answer. After the
// deadline it records a test failure and returns an empty optional, which is why callers assert on
// the result before reading it.
std::optional<HttpResponse> Fetch(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    if (!PollUntil(client, [&] { return answer.has_value(); })) ADD_FAILURE() << "no answer";
    return answer;
}

} // namespace

TEST(HttpClient, GetPostAndPutRoundTrip) {
    LoopbackServer server;
    HttpClient client;

    const auto get = Fetch(client, {.Url = server.Url("/hello"), .Headers = {{"X-Name", "Ann"}}});
    ASSERT_TRUE(get);
    EXPECT_EQ(get->Outcome, HttpOutcome::Completed);
    EXPECT_EQ(get->Code, 200);
    EXPECT_TRUE(get->Succeeded());
    EXPECT_EQ(get->Body, "hello");
    // Asked for in lower case although the server sends X-Reply: the lookup ignores case. Header
    // returns a pointer, null when the header is absent.
    ASSERT_TRUE(get->Header("x-reply"));
    EXPECT_EQ(*get->Header("x-reply"), "hi Ann");

    for (const HttpMethod method : {HttpMethod::Post, HttpMethod::Put}) {
        // The body is 7 + 100000 = 100007 bytes, more than 64 KiB, so a client that kept only a
        // first block of that size would fail the comparison.
        const std::string body = std::string("{\"a\":1}") + std::string(100000, 'x');
        const auto sent = Fetch(client, {.Method = method,
                                         .Url = server.Url("/echo"),
                                         .Headers = {{"Content-Type", "application/json"}},
                                         .Body = body});
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->Code, 200);
        EXPECT_EQ(sent->Body, body);
        EXPECT_EQ(*sent->Header("Content-Type"), "application/json");
        EXPECT_EQ(*sent->Header("X-Method"), method == HttpMethod::Post ? "POST" : "PUT");
    }

    // Redirects are followed and the final answer's headers reported; an error status still completes.
    const auto moved = Fetch(client, {.Url = server.Url("/old"), .Headers = {{"X-Name", "Bo"}}});
    EXPECT_EQ(moved->Code, 200);
    EXPECT_EQ(moved->Body, "hello");
    EXPECT_EQ(*moved->Header("X-Reply"), "hi Bo");
    // Only the redirect reply carries Location, so null shows that its headers were not mixed into
    // the final answer's.
    EXPECT_EQ(moved->Header("Location"), nullptr);
    const auto missing = Fetch(client, {.Url = server.Url("/missing")});
    EXPECT_EQ(missing->Outcome, HttpOutcome::Completed);
    EXPECT_EQ(missing->Code, 404);
    EXPECT_FALSE(missing->Succeeded());
}

TEST(HttpClient, ASlowAnswerTimesOut) {
    LoopbackServer server;
    HttpClient client;
    // The route holds its answer for up to ten seconds and nobody releases it here, so the 0.2
    // second limit is what ends the request.
    const auto answer = Fetch(client, {.Url = server.Url("/held"), .TimeoutSeconds = 0.2});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Outcome, HttpOutcome::TimedOut);
    EXPECT_FALSE(answer->Succeeded());
    EXPECT_FALSE(answer->Error.empty());
}

TEST(HttpClient, ACancelledRequestNeverCallsBack) {
    LoopbackServer server;
    test::TemporaryFolder folder;
    engine::AtomicFile::Write(folder / "a", std::string_view("a"));
    // Declared outside the inner block so that it outlives the client and also counts callbacks
    // made while the client is being destroyed.
    int calls = 0;
    {
        HttpClient client;
        const auto cancelled = client.Send({.Url = server.Url("/held")}, [&](const HttpResponse&) { ++calls; });
        // Makes sure the request has reached the server's handler, so that what gets cancelled is
        // a running request and not a queued one.
        ASSERT_TRUE(PollUntil(client, [&] { return server.Waiting() == 1; }));
        EXPECT_TRUE(client.Cancel(cancelled));
        // An id can be cancelled once; the second attempt reports that nothing was left to cancel.
        EXPECT_FALSE(client.Cancel(cancelled));
        server.Release();

        // File reads end in the same Poll: the first one's callback cancels the second, which must stay silent.
        engine::HttpRequestId victim;
        bool cancelledInside = false;
        client.Send({.Url = "file://" + folder / "a"},
                    [&](const HttpResponse&) { cancelledInside = client.Cancel(victim); });
        victim = client.Send({.Url = "file://" + folder / "a"}, [&](const HttpResponse&) { ++calls; });
        ASSERT_TRUE(PollUntil(client, [&] { return client.Pending() == 0; }));
        EXPECT_TRUE(cancelledInside);

        // The held answer has long arrived by now; a few more frames show that nothing calls back late.
        for (int frame = 0; frame < 50; ++frame) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        // A request still running when the client goes is dropped silently too.
        client.Send({.Url = server.Url("/held")}, [&](const HttpResponse&) { ++calls; });
        client.Poll();
    }
    EXPECT_EQ(calls, 0);
}

TEST(HttpClient, EightRequestsRunAtTheSameTime) {
    LoopbackServer server;
    HttpClient client;
    std::vector<std::string> bodies;
    // All eight are sent before the first Poll. Their callbacks append to one vector without a
    // lock, since they run one after another on this thread.
    for (int i = 0; i < 8; ++i)
        client.Send({.Url = server.Url("/together")},
                    [&](const HttpResponse& response) { bodies.push_back(response.Body); });
    ASSERT_TRUE(PollUntil(client, [&] { return bodies.size() == 8; }));
    EXPECT_EQ(bodies, std::vector<std::string>(8, "met"));
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(HttpClient, FileAddressesReadLocalFilesButRedirectsCannotReachThem) {
    test::TemporaryFolder folder;
    engine::AtomicFile::Write(folder / "index.json", std::string_view("{\"version\":3}"));
    HttpClient client;
    const auto read = Fetch(client, {.Url = "file://" + folder / "index.json"});
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Succeeded());
    EXPECT_EQ(read->Body, "{\"version\":3}");
    const auto absent = Fetch(client, {.Url = "file://" + folder / "absent.json"});
    // A file that cannot be read is a failure of the request itself, unlike the 404 above, which
    // counts as completed.
    EXPECT_EQ(absent->Outcome, HttpOutcome::Failed);

    LoopbackServer server;
    const auto redirected = Fetch(client, {.Url = server.Url("/to-file")});
    EXPECT_EQ(redirected->Outcome, HttpOutcome::Failed);
    EXPECT_TRUE(redirected->Body.empty());
}

TEST(HttpClient, AHeaderCannotCarryExtraLines) {
    LoopbackServer server;
    HttpClient client;
    // The value tries to end its own line and add a second header. The request must fail with code
    // 0, meaning no status was received.
    const auto answer = Fetch(client, {.Url = server.Url("/hello"), .Headers = {{"X-Name", "Ann\r\nX-Admin: yes"}}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Outcome, HttpOutcome::Failed);
    EXPECT_EQ(answer->Code, 0);
}
