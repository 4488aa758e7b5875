/*
 * Reads the time from the Date header of web responses, either from one site or from a race
 * between several. Both ways go through DateOf, which finds the header and hands it to the strict
 * ParseHttpDate. DateOf reports a bad header by throwing, and both callers catch that, log a
 * warning and treat the site as having no time.
 */
#include "shell/clock/sources/HttpsRealLiftTimeChecker.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/async/WhenAny.h"
#include "framework/helpers/DateTimeExtension.h"
#include "scene/kernel/GameLogger.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "shell/clock/sources/TimeRequests.h"

namespace JX::Shell {

using engine::DateTime;
using QV::Brel::Core::GameLogger;

namespace {

// Sunday must stay first, because ParseHttpDate uses the day of the week as an index into this
// table.
constexpr std::array<std::string_view, 7> DayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Does no bounds check: at + count must lie within the text, which ParseHttpDate ensures by
// testing the length first. Signs and spaces are refused, and "08" gives 8.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The Date header of a finished request as UTC; throws std::runtime_error when it is missing or in another form.
DateTime DateOf(const engine::HttpResponse& response) {
    const std::string* header = response.Header("date");
    if (!header) throw std::runtime_error("the answer has no Date header");
    std::optional<DateTime> time = HttpsRealLiftTimeChecker::ParseHttpDate(*header);
    if (!time) throw std::runtime_error("\"" + *header + "\" is not an HTTP date");
    return *time;
}

} // namespace

const std::vector<std::string>& HttpsRealLiftTimeChecker::Urls() {
    return InternetTimeSettings::Current().DiagnosticSites;
}

std::optional<DateTime> HttpsRealLiftTimeChecker::ParseHttpDate(std::string_view text) {
    // ddd, dd MMM yyyy HH:mm:ss GMT
    constexpr std::string_view Shape = "ddd, dd MMM yyyy HH:mm:ss GMT";
    // The length test has to come first, as it makes every fixed offset below valid. In "Fri, 01
    // Mar 2024 00:00:00 GMT" the day starts at 5, the month at 8, the year at 12, the hour at 17,
    // the minute at 20 and the second at 23.
    if (text.size() != Shape.size() || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
        text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
        return std::nullopt;
    const auto day = Digits(text, 5, 2), year = Digits(text, 12, 4), hour = Digits(text, 17, 2),
               minute = Digits(text, 20, 2), second = Digits(text, 23, 2);
    // Zero stands for no match. "Mar" is at index 2 and gives 3; the comparison is case-sensitive,
    // so "MAR" is refused.
    int month = 0;
    for (std::size_t i = 0; i < MonthNames.size(); ++i)
        if (text.substr(8, 3) == MonthNames[i]) month = static_cast<int>(i) + 1;
    if (!day || !year || !hour || !minute || !second || month == 0) return std::nullopt;
    // The year is checked before DaysInMonth uses it, and the month is already known to be 1 to
    // 12. This refuses 30 Feb, and also a leap second written as 60.
    if (*year < 1 || *day < 1 || *day > DateTime::DaysInMonth(*year, month) || *hour > 23 || *minute > 59 ||
        *second > 59)
        return std::nullopt;
    const DateTime time(*year, month, *day, *hour, *minute, *second, 0, engine::DateTimeKind::Utc);
    // 1 March 2024 was a Friday, so the same date written with "Thu" is refused.
    if (text.substr(0, 3) != DayNames[static_cast<std::size_t>(time.DayOfWeek())]) return std::nullopt;
    return time;
}

engine::Task<std::optional<DateTime>>
HttpsRealLiftTimeChecker::GetNetworkUtcTimeAsync(std::string url, engine::CancellationToken cancellation) {
    GameLogger::Log(ClassName, "https starts :" + url);
    engine::HttpResponse response;
    // Only cancellation is caught here; any other exception from the request reaches whoever
    // awaits this task.
    try {
        response = co_await GetAsync(url, cancellation);
    } catch (const engine::TaskCanceled&) {
        GameLogger::LogWarning(ClassName, "HTTP request cancelled.");
        co_return std::nullopt;
    }
    if (!response.Succeeded()) {
        GameLogger::LogError(ClassName, "HTTP " + url + " Error: " + FailureText(response));
        co_return std::nullopt;
    }
    try {
        co_return DateOf(response);
    } catch (const std::exception& error) {
        GameLogger::LogWarning(ClassName, "Failed get DateTime " + url + " " + error.what());
        co_return std::nullopt;
    }
}

engine::Task<std::optional<DateTime>> HttpsRealLiftTimeChecker::GetInternetDateTimeUtc(std::vector<std::string> urls) {
    // Each site's request runs beside the frames on the engine's web client, so no frame waits for one.
    engine::CancellationSource abort;
    struct Entry {
        engine::Task<engine::HttpResponse> request;
        std::string url;
    };
    std::vector<Entry> entries;
    for (const std::string& url : urls) {
        GameLogger::Log(ClassName, fmt::format("Start Https Web Get time from: {0}", url));
        // All requests start before the first wait and share one token, so a single Cancel reaches
        // every one of them.
        entries.push_back({GetAsync(url, abort.Token()), url});
    }
    // Each pass removes one finished request, so there are at most as many passes as sites. An
    // empty list skips the loop and returns none.
    while (!entries.empty()) {
        std::vector<engine::Task<engine::HttpResponse>> requests;
        // Built in the order of entries, so the index from WhenAny fits both lists; it must be
        // rebuilt each pass because the erase shifts the positions.
        for (const Entry& entry : entries)
            requests.push_back(entry.request);
        const auto index = static_cast<std::size_t>(co_await engine::WhenAny(requests));
        // A copy, because the erase on the next line would invalidate a reference into the vector.
        const Entry entry = entries[index];
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
        std::optional<DateTime> time;
        // A failure costs only this site. If the first of three to finish has no Date header, it
        // is logged and the race goes on with the other two.
        try {
            const engine::HttpResponse response = entry.request.Result();
            if (!response.Succeeded()) throw std::runtime_error(FailureText(response));
            time = DateOf(response);
        } catch (const std::exception& error) {
            GameLogger::LogWarning(ClassName, "Failed get DateTime " + entry.url + " " + error.what());
        }
        if (time) {
            GameLogger::Log(ClassName, fmt::format("Internet time:{0} {1}", entry.url,
                                                   QVCommon::DateTimeExtension::ToFormatString(*time)));
            // Stops the requests still running, whose answers are no longer needed.
            abort.Cancel();
            co_return time;
        }
    }
    GameLogger::LogWarning(ClassName, "All URL requests failed, using local time.");
    co_return std::nullopt;
}

} // namespace JX::Shell
