#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/time/DateTime.h"

namespace JX::Shell {

/// The race for network time: every SNTP server, JSON time service and Date-header site is asked at once, the first
/// time that comes back wins, and the other sources are cancelled.
class InternetTimeHelper {
public:
    static constexpr std::string_view ClassName = "InternetTimeHelper";

    // None when every source has answered without a time; a source that fails with an exception (a JSON service
    // answering something that is not JSON) ends the race with it.
    static engine::Task<std::optional<engine::DateTime>>
    GetFirstNetworkUtcTimeAsync(std::vector<std::string> ntpServers, std::vector<std::string> httpServers,
                                std::vector<std::string> webHttpsUrls);
};

} // namespace JX::Shell
