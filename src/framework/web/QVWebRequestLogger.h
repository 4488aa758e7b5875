#pragma once

#include <string_view>

namespace QVCommon {

/// The web layer's lines in the engine log, tagged with the class that writes them.
struct QVWebRequestLogger {
    static void Log(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
};

} // namespace QVCommon
