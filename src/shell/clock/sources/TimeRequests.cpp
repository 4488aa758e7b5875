/*
 * Turns the web client's callback into a task to wait on, and puts a failed reply into words for
 * the log.
 */
#include "shell/clock/sources/TimeRequests.h"

#include <fmt/format.h>

#include "engine/async/TaskCompletionSource.h"
#include "engine/net/Network.h"

namespace JX::Shell {

using engine::HttpResponse;

// The token is the coroutine's own: it cancels the wait below.
engine::Task<HttpResponse> GetAsync(std::string url, [[maybe_unused]] engine::CancellationToken cancellation) {
    engine::HttpClient& http = engine::Network::Main().Http;
    engine::TaskCompletionSource<HttpResponse> answered;
    engine::HttpRequestId id =
        http.Send({.Url = std::move(url)}, [answered](const HttpResponse& response) { answered.SetResult(response); });
    try {
        co_return co_await answered.GetTask();
    } catch (const engine::TaskCanceled&) {
        // The wait has ended but the request has not, so it is stopped here before the
        // cancellation goes on to the caller.
        http.Cancel(id);
        throw;
    }
}

std::string FailureText(const HttpResponse& response) {
    if (!response.Error.empty()) return response.Error;
    return fmt::format("the server answered with status {}", response.Code);
}

} // namespace JX::Shell
