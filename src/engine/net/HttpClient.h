#pragma once

#include "engine/net/Http.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

/// Names one request of an HttpClient, to cancel it.
struct HttpRequestId {
    std::uint64_t Value = 0;
    explicit operator bool() const { return Value != 0; }
    auto operator<=>(const HttpRequestId&) const = default;
};

/// HTTP requests that run beside the frames: Send queues one, Poll (once a frame, never blocking) moves them all
/// along and calls back, on the calling thread, for those that ended. Certificates are always verified and
/// redirects followed. A cancelled request, or one still running when the client goes, never calls back.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    HttpRequestId Send(HttpRequest request, Callback callback);
    /// False when the request had already ended or was never sent.
    bool Cancel(HttpRequestId id);
    void Poll();
    /// Bytes sent and received so far by a running request, to tell a stalled transfer from a slow one; none when the
    /// request has ended or was never sent.
    std::optional<std::int64_t> Transferred(HttpRequestId id) const;
    std::size_t Pending() const { return _transfers.size(); }

private:
    struct Transfer;
    struct Multi;

    std::unique_ptr<Multi> _multi;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> _transfers;
    std::uint64_t _nextId = 1;
};

} // namespace engine
