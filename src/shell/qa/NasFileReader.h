#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"

namespace JX::Shell {

/// Reads the testers' test server's reply by hand, for a tester at the console; no flow of the game uses it.
class NasFileReader {
public:
    // The test server's reply body; none when the request failed; the error's text when it threw.
    static engine::Task<std::optional<std::string>> SendRequestAsync();
    // The reply body of any answer; a request that did not complete fails the task with its reason.
    static engine::Task<std::string> SendRequestAsync2();
};

} // namespace JX::Shell
