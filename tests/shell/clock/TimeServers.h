#pragma once

// Loopback time servers for the clock's tests: an SNTP server answered between frames on the test's thread, and a
// web server on its own thread that answers each path as the test says.

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "engine/core/Runtime.h"
#include "engine/core/time/DateTime.h"
#include "engine/net/NetAddress.h"
#include "engine/net/UdpSocket.h"

namespace JX::Shell::ClockTest {

using namespace std::chrono_literals;

// The 48 bytes of a server's reply: mode, stratum and the transmit stamp (seconds since 1900 and a fraction).
inline std::vector<std::uint8_t> NtpReply(std::uint32_t seconds, std::uint32_t fraction, int mode = 4,
                                          int stratum = 2) {
    std::vector<std::uint8_t> reply(48, 0);
    reply[0] = static_cast<std::uint8_t>((3 << 3) | mode);
    reply[1] = static_cast<std::uint8_t>(stratum);
    for (int i = 0; i < 4; ++i) {
        reply[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        reply[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return reply;
}

// The transmit stamp of a moment.
inline std::vector<std::uint8_t> NtpReplyFor(engine::DateTime utc) {
    const engine::DateTime era(1900, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    const std::int64_t ticks = (utc - era).Ticks();
    const auto seconds = static_cast<std::uint32_t>(ticks / engine::TimeSpan::TicksPerSecond);
    const auto fraction =
        static_cast<std::uint32_t>((static_cast<std::uint64_t>(ticks % engine::TimeSpan::TicksPerSecond) << 32) /
                                   engine::TimeSpan::TicksPerSecond);
    return NtpReply(seconds, fraction);
}

/// Answers every request that has come in with `Reply`, or stays silent while it is empty.
class SntpServer {
public:
    SntpServer() : _socket(engine::NetAddress::Loopback(engine::IpFamily::V4, 0)) {}
    std::uint16_t Port() const { return _socket.LocalAddress(engine::IpFamily::V4)->Port(); }
    void Serve() {
        while (auto request = _socket.Receive()) {
            ++Requests;
            if (Reply) _socket.SendTo(request->From, *Reply);
        }
    }
    std::optional<std::vector<std::uint8_t>> Reply;
    int Requests = 0;

private:
    engine::UdpSocket _socket;
};

/// One canned answer of the web server.
struct WebAnswer {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::vector<std::pair<std::string, std::string>> Headers;
    // Holds the answer until the server goes.
    bool Hold = false;
};

class WebServer {
public:
    WebServer() {
        _server.Get(R"(/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            auto found = _answers.find(request.matches[1]);
            if (found == _answers.end()) {
                response.status = 404;
                return;
            }
            const WebAnswer answer = found->second;
            if (answer.Hold) {
                ++_held;
                _changed.wait_for(lock, 10s, [&] { return _stopping; });
            }
            response.status = answer.Status;
            for (const auto& [name, value] : answer.Headers)
                response.set_header(name, value);
            response.set_content(answer.Body, answer.ContentType);
        });
        // One request a connection, so the server stops without waiting for idle ones.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~WebServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _server.stop();
        _thread.join();
    }
    void Answer(const std::string& name, WebAnswer answer) {
        std::lock_guard lock(_mutex);
        _answers[name] = std::move(answer);
    }
    std::string Url(const std::string& name) const { return "http://127.0.0.1:" + std::to_string(_port) + "/" + name; }
    int Held() {
        std::lock_guard lock(_mutex);
        return _held;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, WebAnswer> _answers;
    int _held = 0;
    bool _stopping = false;
};

// Runs frames of 1/60 s, serving the SNTP server between them, until `done` holds; false after 10 s of wall time.
template <class Done>
bool FramesUntil(Done done, SntpServer* sntp = nullptr) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (sntp) sntp->Serve();
        engine::Runtime::Frame(1.0 / 60.0);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace JX::Shell::ClockTest
