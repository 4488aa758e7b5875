#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/time/DateTime.h"

namespace JX::Shell {

/// Asks a JSON time service for the UTC time.
class HttpsTimeHelper {
public:
    static constexpr std::string_view ClassName = "HttpsTimeHelper";

    // The time of the reply's "datetime" (else "dateTime") text; none when the request fails, is cancelled or the
    // text does not read. A body that is not a JSON object fails the task.
    static engine::Task<std::optional<engine::DateTime>> GetUtcTimeAsync(std::string url,
                                                                         engine::CancellationToken cancellationToken);
    // The same, from the text under `keyString`; a missing key gives none, a text that does not read fails the task.
    static engine::Task<std::optional<engine::DateTime>>
    GetUtcTimeAsync(std::string url, engine::CancellationToken cancellationToken, std::string keyString);
};

/// A time text that is no date and time.
class TimeTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace JX::Shell
