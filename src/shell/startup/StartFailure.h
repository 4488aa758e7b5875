#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace JX::Shell {

/// How a start step that cannot go on ends the start. The app decides what ending means (the game says why in a
/// message box and exits 1); with nothing set the reason is only logged and the start stays where it is.
struct StartFailure {
    static inline std::function<void(const std::string& reason)> OnFailed;

    // Logs the reason as an error of `messenger`, then hands it on.
    static void Report(std::string_view messenger, const std::string& reason);
};

} // namespace JX::Shell
