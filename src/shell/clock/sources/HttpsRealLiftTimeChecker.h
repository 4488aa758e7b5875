#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/time/DateTime.h"

namespace JX::Shell {

/// Takes the time from the Date header of an ordinary web site.
class HttpsRealLiftTimeChecker {
public:
    static constexpr std::string_view ClassName = "HttpsRealLiftTimeChecker";

    // The sites the diagnostic race asks: the settings' list.
    static const std::vector<std::string>& Urls();

    // The UTC time of the site's Date header; none when the request fails or is cancelled, or the header is missing
    // or not in the form of HTTP dates.
    static engine::Task<std::optional<engine::DateTime>> GetNetworkUtcTimeAsync(std::string url,
                                                                                engine::CancellationToken cancellation);

    // The diagnostic race over the sites' Date headers: the first site that answers wins and the rest are aborted;
    // none when every site failed.
    static engine::Task<std::optional<engine::DateTime>> GetInternetDateTimeUtc(std::vector<std::string> urls);

    // "Fri, 01 Mar 2024 00:00:00 GMT", exactly; the day's name must be the date's.
    static std::optional<engine::DateTime> ParseHttpDate(std::string_view text);
};

} // namespace JX::Shell
