#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put };

/// A header line as sent or received, in arrival order.
struct HttpHeader {
    std::string Name;
    std::string Value;
};

/// What to fetch: http, https and file addresses are accepted.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    std::vector<HttpHeader> Headers;
    std::string Body;
    /// The whole exchange, connecting and redirects included.
    double TimeoutSeconds = 30.0;
};

/// How an exchange ended; a server's error status is still Completed, with its Code.
enum class HttpOutcome { Completed, TimedOut, Failed };

/// The answer to an HttpRequest, for the final address after redirects.
struct HttpResponse {
    HttpOutcome Outcome = HttpOutcome::Failed;
    /// The status code; 0 when no answer came. A file address that was read gives 0 too.
    long Code = 0;
    std::vector<HttpHeader> Headers;
    std::string Body;
    /// Why it failed, for the log; empty on completion.
    std::string Error;

    /// Completed with a 2xx status, or a file that was read.
    bool Succeeded() const { return Outcome == HttpOutcome::Completed && (Code == 0 || (Code >= 200 && Code < 300)); }
    /// The first header of that name, compared without case.
    const std::string* Header(std::string_view name) const;
};

} // namespace engine
