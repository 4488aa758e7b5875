#pragma once

#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/net/Http.h"

namespace JX::Shell {

/// A GET of `url` on the engine's web client; a cancelled token aborts the request and the task ends Canceled.
engine::Task<engine::HttpResponse> GetAsync(std::string url, engine::CancellationToken cancellation);

// Why a request did not succeed, for the log: the client's error, or the status the server answered.
std::string FailureText(const engine::HttpResponse& response);

} // namespace JX::Shell
