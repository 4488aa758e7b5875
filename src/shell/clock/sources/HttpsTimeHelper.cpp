/*
 * Fetches a time service's reply and turns a time string in its body into UTC. Both overloads get
 * the response through Fetch, log the body and parse the text with ParseUtcDateTime. They differ
 * in where the string comes from: one lets WorldTimeApiResponse pick it, the other reads a key
 * named by the caller. They also treat unreadable time text differently, which matters to anyone
 * awaiting them.
 */
#include "shell/clock/sources/HttpsTimeHelper.h"

#include "framework/helpers/DateTimeExtension.h"
#include "scene/kernel/GameLogger.h"
#include "shell/clock/sources/TimeRequests.h"
#include "shell/clock/sources/WorldTimeApiResponse.h"

namespace JX::Shell {

using engine::DateTime;
using QV::Brel::Core::GameLogger;

namespace {

// The answer, or none when the request was cancelled or failed; both are logged here.
engine::Task<std::optional<engine::HttpResponse>> Fetch(std::string url, engine::CancellationToken cancellation) {
    // The URL and token are taken by value, so the coroutine owns them for as long as it is
    // suspended.
    GameLogger::Log(HttpsTimeHelper::ClassName, "https starts :" + url);
    engine::Task<engine::HttpResponse> request = GetAsync(url, cancellation);
    try {
        engine::HttpResponse response = co_await request;
        if (!response.Succeeded()) {
            GameLogger::LogError(HttpsTimeHelper::ClassName, "HTTP Error: " + FailureText(response));
            co_return std::nullopt;
        }
        co_return response;
    } catch (const engine::TaskCanceled&) {
        // Cancellation becomes an empty result, so callers cannot tell it from an HTTP failure
        // except by the log. Other exceptions pass through.
        GameLogger::LogWarning(HttpsTimeHelper::ClassName, "HTTP request cancelled.");
        co_return std::nullopt;
    }
}

} // namespace

engine::Task<std::optional<DateTime>> HttpsTimeHelper::GetUtcTimeAsync(std::string url,
                                                                       engine::CancellationToken cancellationToken) {
    std::optional<engine::HttpResponse> response;
    try {
        response = co_await Fetch(std::move(url), cancellationToken);
    } catch (const engine::TaskCanceled&) {
        // The request's own wait logs the cancellation.
    }
    // No error line is needed here, as Fetch has already logged the reason.
    if (!response) co_return std::nullopt;
    GameLogger::Log(ClassName, response->Body);
    // A body that is no JSON object throws on: the race ends with it.
    const WorldTimeApiResponse reply = WorldTimeApiResponse::Parse(response->Body);
    std::optional<DateTime> time = ParseUtcDateTime(reply.GetBestTimeString());
    // Text that cannot be read as a time is a soft failure in this overload: it is logged and the
    // caller gets none.
    if (!time) {
        GameLogger::LogError(ClassName, "Failed to parse datetime.");
        co_return std::nullopt;
    }
    GameLogger::Log(ClassName, "Got NTP UtcTime: " + QVCommon::DateTimeExtension::ToFormatString(*time));
    co_return time;
}

// For services whose time sits under a key of their own, given as keyString. An empty result means
// there was no response or no value could be read for the key.
engine::Task<std::optional<DateTime>>
HttpsTimeHelper::GetUtcTimeAsync(std::string url, engine::CancellationToken cancellationToken, std::string keyString) {
    std::optional<engine::HttpResponse> response;
    try {
        response = co_await Fetch(std::move(url), cancellationToken);
    } catch (const engine::TaskCanceled&) {
        // The request's own wait logs the cancellation.
    }
    if (!response) co_return std::nullopt;
    GameLogger::Log(ClassName, response->Body);
    std::optional<std::string> text = WorldTimeApiResponse::ReadKey(response->Body, keyString);
    if (!text) {
        GameLogger::LogError(ClassName, "Failed to parse datetime.");
        co_return std::nullopt;
    }
    std::optional<DateTime> time = ParseUtcDateTime(*text);
    // Unlike the other overload, this one throws when the key was read but its text is not a time,
    // so callers must be ready for TimeTextError as well as for none.
    if (!time) throw TimeTextError("\"" + *text + "\" is not a date and time");
    GameLogger::Log(ClassName, "Got NTP UtcTime: " + QVCommon::DateTimeExtension::ToFormatString(*time));
    co_return time;
}

} // namespace JX::Shell
