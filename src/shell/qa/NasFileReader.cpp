/*
 * Fetches the configured server address over HTTP and writes each step to the log, in two variants
 * that differ in how they report failure. The first folds a failed request or a caught exception
 * into its return value, while the second throws when the request does not complete. Both copy the
 * address out of the shared settings before they wait, so a change made meanwhile does not touch a
 * running request.
 */
#include "shell/qa/NasFileReader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/kernel/Lg.h"
#include "shell/clock/sources/TimeRequests.h"
#include "shell/qa/TestModeSettings.h"

namespace JX::Shell {

using FromBrel::Utils::Lg;

engine::Task<std::optional<std::string>> NasFileReader::SendRequestAsync() {
    const std::string url = TestModeSettings::Current().ServerAddress;
    Lg::Log("start requesting " + url);
    try {
        engine::HttpResponse response = co_await GetAsync(url, {});
        if (!response.Succeeded()) {
            Lg::Log("Error: " + FailureText(response));
            Lg::Log("Request failed: " + FailureText(response));
            co_return std::nullopt;
        }
        Lg::Log(fmt::format("Success, status {}", response.Code));
        Lg::Log("Response: " + response.Body);
        co_return response.Body;
    } catch (const std::exception& error) {
        Lg::Log(error.what());
        co_return std::string(error.what());
    }
}

engine::Task<std::string> NasFileReader::SendRequestAsync2() {
    const std::string url = TestModeSettings::Current().ServerAddress;
    Lg::Log("start requesting " + url);
    engine::HttpResponse response = co_await GetAsync(url, {});
    // Tests only that the request completed, not Succeeded(), so a completed answer gives its body
    // whatever its status code.
    if (response.Outcome != engine::HttpOutcome::Completed) {
        Lg::LogError("NasFileReader: " + FailureText(response));
        throw std::runtime_error(FailureText(response));
    }
    Lg::Log(response.Body);
    co_return response.Body;
}

} // namespace JX::Shell
