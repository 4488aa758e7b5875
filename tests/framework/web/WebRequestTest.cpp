/*
 * Runs web requests against a real HTTP server on the loopback address and checks the queue,
 * retries, completion and the URL and JSON helpers. The requests move on with engine frames on the
 * test's thread, while the server answers on threads of its own in real time; RunUntil joins the
 * two by running frames with short sleeps. The server's counters and flags are shared between
 * those threads and are touched under its mutex. Handlers are attached before a request starts, so
 * that a completion raised inside StartRequest is heard too.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/web/QVWebRequest.h"
#include "framework/web/QVWebRequestManager.h"
#include "framework/web/QVWebRequestUtils.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace QVCommon {
namespace {

using namespace std::chrono_literals;

// A server on 127.0.0.1: "/held" answers once released and counts how many wait at once; "/stall" sends nothing.
class LoopbackServer {
public:
    LoopbackServer() {
        // A held or stalled exchange blocks its worker. Twelve workers leave room for all eight
        // requests of the queue test, so a peak of six comes from the manager and not from a full
        // thread pool.
        _server.new_task_queue = [] { return new httplib::ThreadPool(12); };
        // One exchange a connection, so that stopping never waits for an idle client.
        _server.set_keep_alive_max_count(1);
        _server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
        // The content type is sent back along with the body, so one response shows both as the
        // server received them.
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, request.get_header_value("Content-Type"));
        });
        _server.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
            // Waiting on the condition gives the mutex up, which lets further handlers enter and
            // be counted while this one is held. The 20 s limit keeps a failed test from hanging
            // for ever.
            std::unique_lock lock(_mutex);
            ++_waiting;
            // Taken under the same lock as the increment, so no peak can slip by between the two.
            _mostWaiting = std::max(_mostWaiting, _waiting);
            _changed.notify_all();
            _changed.wait_for(lock, 20s, [&] { return _released; });
            --_waiting;
            response.set_content("released", "text/plain");
        });
        _server.Get("/stall", [this](const httplib::Request&, httplib::Response&) {
            std::unique_lock lock(_mutex);
            ++_stalls;
            // Release does not end this wait; only the destructor or the 20 s limit does.
            _changed.wait_for(lock, 20s, [&] { return _stopping; });
        });
        // The system picks a free port, so parallel runs do not clash. Binding comes before the
        // thread starts, so the port is known by the time Url is called.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Returns once the server is up, so that neither a first request nor the destructor's stop
        // can come before it.
        while (!_server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        {
            // Blocked handlers must be woken before the join, or it would wait for their time
            // limit. The inner block then frees the mutex, which they need in order to leave their
            // waits; holding it through the join would lock up.
            std::lock_guard lock(_mutex);
            _released = _stopping = true;
            _changed.notify_all();
        }
        _server.stop();
        // The handlers use the mutex and counters below, so the server thread has to end before
        // the members go. Destroying a thread that was not joined would also terminate the
        // program.
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    // The flag is never taken back: requests for "/held" that arrive later are answered without
    // waiting.
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }
    // Locked because handlers on the server's threads change the count at any moment.
    int Waiting() {
        std::lock_guard lock(_mutex);
        return _waiting;
    }
    int MostWaiting() {
        std::lock_guard lock(_mutex);
        return _mostWaiting;
    }
    int Stalls() {
        std::lock_guard lock(_mutex);
        return _stalls;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    int _waiting = 0;
    int _mostWaiting = 0;
    int _stalls = 0;
    bool _released = false;
    bool _stopping = false;
};

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        _log = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_log);
        engine::Runtime::Reset();
    }

    // A request that notes its responses; it is started by the caller.
    template <class C>
    std::shared_ptr<QVWebRequest> Request(C configuration, std::vector<QVWebRequestResponseData>& responses) {
        // With AutoStart off, the caller can add handlers before anything is sent or reported. The
        // configuration is a copy, so the caller's own stays as it was.
        configuration.AutoStart = false;
        auto request = QVWebRequest::Create(std::move(configuration));
        // The handler keeps a reference to the caller's vector, which therefore has to outlive the
        // request's last response.
        request->OnRequestDone.Add(nullptr,
                                   [&responses](const QVWebRequestResponseData& data) { responses.push_back(data); });
        return request;
    }
    std::shared_ptr<QVWebRequest> Get(const std::string& url, std::vector<QVWebRequestResponseData>& responses) {
        return Request(QVWebRequest::GetRequestConfiguration(url), responses);
    }
    template <class Done>
    bool RunUntil(Done done, double frameSeconds = 0.02, int limit = 500) {
        // The condition is tested before each frame, so one that already holds runs none. The
        // sleep gives the server real time to answer, which frame time alone would not; limit
        // bounds the loop when the condition never comes true.
        for (int i = 0; i < limit && !done(); ++i) {
            engine::Runtime::Frame(frameSeconds);
            if (frameSeconds < 0.05) std::this_thread::sleep_for(2ms);
        }
        // Asked once more, so that a condition met by the very last frame still counts.
        return done();
    }

    std::vector<std::string> errors;

private:
    int _log = 0;
};

TEST_F(WebRequestTest, EightRequestsRunSixAtATimeAndAllComplete) {
    LoopbackServer server;
    std::vector<QVWebRequestResponseData> responses;
    std::vector<std::shared_ptr<QVWebRequest>> requests;
    for (int i = 0; i < 8; ++i) {
        requests.push_back(Get(server.Url("/held"), responses));
        requests.back()->StartRequest();
    }
    QVWebRequestManager& manager = QVWebRequestManager::Instance();
    // No frame has run yet: starting a request takes a slot or a place in the queue at once.
    EXPECT_EQ(manager.RunningCount(), 6);
    EXPECT_EQ(manager.WaitingCount(), 2);
    ASSERT_TRUE(RunUntil([&] { return server.Waiting() >= 6; }));
    // Twenty more frames give a seventh request the chance to start by mistake before the count is
    // read again.
    for (int i = 0; i < 20; ++i)
        engine::Runtime::Frame(0.02);
    EXPECT_EQ(server.Waiting(), 6) << "the other two wait in the queue";
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return responses.size() == 8; }));
    // The release stays in force for the last two, which start only as slots come free. By then
    // the handlers they follow have counted themselves out, so the peak stays at six.
    EXPECT_EQ(server.MostWaiting(), 6);
    for (const QVWebRequestResponseData& response : responses) {
        EXPECT_FALSE(response.HasError) << response.ErrorMessage;
        EXPECT_EQ(response.ResponseCode, 200);
        EXPECT_EQ(response.TextData, "released");
    }
    EXPECT_EQ(manager.RunningCount(), 0);
}

TEST_F(WebRequestTest, AStalledRequestRetriesTwiceThenFailsOnceEvenWithAFailingListener) {
    LoopbackServer server;
    std::vector<QVWebRequestResponseData> responses;
    std::vector<int> restarts;
    auto request = Get(server.Url("/stall"), responses);
    // The recorder is added before the handler that throws, so it has noted each restart by the
    // time of the exception.
    request->OnRequestWillRestart.Add(nullptr, [&restarts](int attempts) { restarts.push_back(attempts); });
    request->OnRequestWillRestart.Add(nullptr, [](int) { throw std::runtime_error("a careless restart handler"); });
    // The wait that follows runs at most 2000 frames of 0.001 s. Those 2 s of frame time stay
    // below the first limit of 8 s, so the wait cannot itself use up the stall time.
    request->StartRequest();
    // Short frames until the server holds the request, so that the stall below is one of a live connection.
    ASSERT_TRUE(RunUntil([&] { return server.Stalls() >= 1; }, 0.001, 2000));
    // Frame time, not wall time, counts the stall: 8 + 12 + 16 seconds in frames of a third of a second.
    int frames = 0;
    // The cap of 200 frames, about 67 s, lies well above the expected 108. A request that never
    // completes thus leaves the loop and fails at the assertion below.
    while (responses.empty() && frames < 200) {
        engine::Runtime::Frame(1.0 / 3.0);
        ++frames;
    }
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].HasError);
    EXPECT_EQ(restarts, (std::vector<int>{1, 2}));
    // The three attempts take 24, 36 and 48 frames, 108 together. The margin of 4 covers rounding
    // to whole frames and the short frames run before.
    EXPECT_NEAR(frames, 36 * 3, 4);
    EXPECT_EQ(request->State(), QVWebRequestState::Completed);
    // Twenty seconds are longer than the last attempt's 16, so a further hidden attempt would have
    // time to show itself.
    for (int i = 0; i < 60; ++i)
        engine::Runtime::Frame(1.0 / 3.0);
    EXPECT_EQ(responses.size(), 1u) << "completion is reported once";
    EXPECT_EQ(QVWebRequestManager::Instance().RunningCount(), 0) << "the slot is free";
}

TEST_F(WebRequestTest, AThrowingSubscriberStillFreesItsSlot) {
    LoopbackServer server;
    std::vector<QVWebRequestResponseData> responses;
    std::vector<std::shared_ptr<QVWebRequest>> requests;
    // Seven is one more than the six slots: the last request can start only if a slot comes free
    // although its handler threw. The recorder from Request was added first, so the responses are
    // still counted.
    for (int i = 0; i < 7; ++i) {
        requests.push_back(Get(server.Url("/hello"), responses));
        requests.back()->OnRequestDone.Add(
            nullptr, [](const QVWebRequestResponseData&) { throw std::runtime_error("a careless handler"); });
        requests.back()->StartRequest();
    }
    ASSERT_TRUE(RunUntil([&] { return responses.size() == 7; }));
    EXPECT_EQ(QVWebRequestManager::Instance().RunningCount(), 0);
    EXPECT_EQ(QVWebRequestManager::Instance().WaitingCount(), 0);
}

TEST_F(WebRequestTest, AnUnusableRequestReportsMinusOneWhenStartedAndSendsNothing) {
    struct Case {
        const char* name;
        QVWebRequest::Configuration configuration;
        std::string requestUrl;
    };
    QVWebRequest::Configuration put;
    put.Url = "http://127.0.0.1:1/x";
    put.RequestType = "PUT";
    QVWebRequest::GetRequestConfiguration blank("");
    // The value holds a line break, which inside a request would end this header and begin
    // another; such a request has to fail before it is sent.
    QVWebRequest::GetRequestConfiguration badHeader("http://127.0.0.1:1/x", {{"X-Evil", "a\r\nInjected: 1"}});
    const Case cases[] = {
        {"unknown type", put, put.Url}, {"blank url", blank, ""}, {"header", badHeader, badHeader.Url}};
    for (const Case& c : cases) {
        std::vector<QVWebRequestResponseData> responses;
        // The cases are const, so each round changes a copy. The custom data must come back even
        // in a response for which no web request was made.
        QVWebRequest::Configuration configuration = c.configuration;
        configuration.CustomData = "mine";
        auto request = Request(configuration, responses);
        EXPECT_TRUE(responses.empty()) << c.name << ": nobody could hear a completion raised before starting";
        request->StartRequest();
        // No frame runs anywhere in this test, so the response must have been raised inside
        // StartRequest.
        ASSERT_EQ(responses.size(), 1u) << c.name;
        EXPECT_EQ(responses[0].ResponseCode, -1);
        EXPECT_TRUE(responses[0].HasError);
        EXPECT_EQ(responses[0].RequestUrl, c.requestUrl);
        EXPECT_EQ(responses[0].CustomData, "mine");
        EXPECT_EQ(responses[0].WebRequest, nullptr);
        // A request that has failed counts as completed, and starting it again must not report a
        // second time.
        request->StartRequest();
        EXPECT_EQ(responses.size(), 1u) << c.name;
    }
    EXPECT_EQ(QVWebRequestManager::Instance().RunningCount(), 0);
    EXPECT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Error Configuring Web Request For Url: "), std::string::npos) << errors.front();
}

TEST_F(WebRequestTest, AStoppedRequestStartsAgainWithAFreshTransfer) {
    LoopbackServer server;
    std::vector<QVWebRequestResponseData> responses;
    auto request = Request(QVWebRequest::PostRequestConfiguration(server.Url("/echo"), "{\"a\":1}", "application/json"),
                           responses);
    request->StartRequest();
    // Stopped before completion, the request goes back to None, from which it may be started
    // again. The stop at the end of the test comes after completion and leaves the state alone.
    request->StopRequest();
    EXPECT_EQ(request->State(), QVWebRequestState::None);
    for (int i = 0; i < 5; ++i)
        engine::Runtime::Frame(0.02);
    EXPECT_TRUE(responses.empty()) << "a stop reports nothing";
    request->StartRequest();
    ASSERT_TRUE(RunUntil([&] { return !responses.empty(); }));
    EXPECT_FALSE(responses[0].HasError) << responses[0].ErrorMessage;
    // The whole body comes back, so the second start sent it from the beginning and not from where
    // the first transfer left off.
    EXPECT_EQ(responses[0].TextData, "{\"a\":1}");
    EXPECT_EQ(responses[0].ResponseHeaders.at("Content-Type"), "application/json");
    request->StopRequest();
    EXPECT_EQ(request->State(), QVWebRequestState::Completed);
}

TEST(WebRequestUtilsTest, ParametersAreSplitBeforeTheyAreDecoded) {
    using Map = std::map<std::string, std::string>;
    EXPECT_EQ(QVWebRequestUtils::GetUrlParameters("http://h/p?a=1&&b=x%20y"), (Map{{"a", "1"}, {"b", "x y"}}));
    // Decoding first would turn the query into a=x&b=1 and yield two parameters where there is one
    // with the value x&b=1. The case above also shows that the empty part between two ampersands
    // is skipped.
    EXPECT_EQ(QVWebRequestUtils::GetUrlParameters("http://h/p?a=x%26b%3D1"), (Map{{"a", "x&b=1"}}));
    // The fragment is cut off before parsing, and a plus sign reads as a space.
    EXPECT_EQ(QVWebRequestUtils::GetUrlParameters("http://h/p?a=what%3F&b=c+d#frag"),
              (Map{{"a", "what?"}, {"b", "c d"}}));
    EXPECT_EQ(QVWebRequestUtils::GetUrlParameters("page?x=1"), (Map{{"x", "1"}}));
    EXPECT_TRUE(QVWebRequestUtils::GetUrlParameters("http://h/p").empty());
    // A repeated name and a name without an equals sign are errors; neither is dropped in silence.
    EXPECT_THROW(QVWebRequestUtils::GetUrlParameters("http://h/p?a=1&a=2"), std::invalid_argument);
    EXPECT_THROW(QVWebRequestUtils::GetUrlParameters("http://h/p?flag"), std::invalid_argument);
}

TEST(WebRequestUtilsTest, AddedParametersComeFirstAndAreEscapedExceptQ) {
    // The new a replaces the old one, b keeps its place after the added parameters, and the
    // fragment stays at the end of the URL.
    EXPECT_EQ(QVWebRequestUtils::AddParametersToUrl("http://h:8/p?b=2&a=old#top", {{"a", "x y"}, {"k&=", "v"}}),
              "http://h:8/p?a=x%20y&k%26%3D=v&b=2#top");
    // The value of q is written as given, so the caller must pass it in its final form: read back
    // by GetUrlParameters, this plus sign would become a space. Other values are escaped, as 1/2
    // shows.
    EXPECT_EQ(QVWebRequestUtils::AddParametersToUrl("search", {{"q", "a+b"}, {"n", "1/2"}}), "search?q=a+b&n=1%2F2");
    EXPECT_EQ(QVWebRequestUtils::AddParametersToUrl("http://h/p?x=1", {}), "http://h/p?x=1");
    const std::string url = QVWebRequestUtils::AddParametersToUrl("http://h/p", {{"a&b", "c=d&e"}});
    // Names and values that hold separators survive the way out and back.
    EXPECT_EQ(QVWebRequestUtils::GetUrlParameters(url), (std::map<std::string, std::string>{{"a&b", "c=d&e"}}));
}

TEST(WebRequestUtilsTest, JsonTextEscapesStringsAndWritesValuesAsJsonDoes) {
    EXPECT_EQ(QVWebRequestUtils::DictionaryToJSONString(std::vector<std::pair<std::string, int>>{}), "{}");
    // The entries keep the order of the vector. Quotes, line breaks and backslashes are escaped in
    // names and values alike; the literal below doubles each backslash once more for C++.
    EXPECT_EQ(QVWebRequestUtils::DictionaryToJSONString(
                  std::vector<std::pair<std::string, std::string>>{{"a", "x"}, {"say \"hi\"", "line\nbreak\\"}}),
              "{\"a\":\"x\",\"say \\\"hi\\\"\":\"line\\nbreak\\\\\"}");
    // Booleans and numbers are written bare, without quotes.
    EXPECT_EQ(QVWebRequestUtils::DictionaryToJSONString(
                  std::vector<std::pair<std::string, bool>>{{"on", true}, {"off", false}}),
              "{\"on\":true,\"off\":false}");
    EXPECT_EQ(QVWebRequestUtils::DictionaryToJSONString(std::vector<std::pair<std::string, int>>{{"n", 5}}),
              "{\"n\":5}");
    // A missing value becomes an empty JSON string and not null, so a reader cannot tell it from
    // text that is empty.
    EXPECT_EQ(QVWebRequestUtils::DictionaryToJSONString(
                  std::vector<std::pair<std::string, std::optional<std::string>>>{{"none", std::nullopt}}),
              "{\"none\":\"\"}");
}

} // namespace
} // namespace QVCommon
