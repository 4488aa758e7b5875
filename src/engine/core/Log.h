#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

/// One line of the engine log, as listeners receive it.
struct LogMessage {
    LogLevel level = LogLevel::Debug;
    std::string_view text;
    // Set for exceptions: the exception's type and what the engine knows of where it was caught.
    std::string_view trace;
};

/// The engine log: standard error, plus every listener (the game's ring buffer and log file, the test harness).
namespace Log {
using Listener = std::function<void(const LogMessage&)>;

void Write(LogLevel level, std::string_view text, std::string_view trace = {});
void Exception(const std::exception& error, std::string_view where);
// Listeners are called in the order they were added; the id removes one again.
int AddListener(Listener listener);
void RemoveListener(int id);
// Standard error gets Debug lines only when asked; warnings and errors always.
void SetEcho(bool debugLines, bool anyLines = true);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
} // namespace Log

} // namespace engine
