#pragma once

#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "framework/kernel/RingBuffer.h"
#include "framework/kernel/Singleton.h"

namespace engine {
class Object;
}

namespace JX::FromBrel::Utils {

/// The game's logger: forwards to the engine log and keeps the last entries in memory, folding a message that
/// repeats the one before it into a count.
class Lg : public Singleton<Lg> {
public:
    enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

    struct LogEntry {
        LogLevel Level = LogLevel::Debug;
        std::string Message;
        // How many times in a row this level and message were logged.
        int Count = 1;
    };

    static constexpr int BufferCapacity = 50;

    // The engine log has no place for a context object; it is accepted so callers can name one.
    static void Log(std::string_view message, const engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
    static void LogError(std::string_view message, const engine::Object* context = nullptr);
    static void LogException(const std::exception& ex, const engine::Object* context = nullptr);

    static void Toast(std::string message);
    static void Watch(const std::string& tag, std::string message);

    // Two decimals, with "." whatever the process locale.
    static std::string Stringify(float value);
    static std::string Stringify(engine::Vector3 value);
    static std::string Stringify(engine::Vector2 value);

    // One text per kept entry, oldest first; a repeated one reads "message (count)".
    std::vector<std::string> AllLogEntries() const;
    const std::string& LastToast() const { return _lastToast; }
    const std::map<std::string, std::string>& WatchingEntries() const { return _watchingEntries; }

    void LogInternal(std::string_view message, const engine::Object* context);
    void LogWarningInternal(std::string_view message, const engine::Object* context);
    void LogErrorInternal(std::string_view message, const engine::Object* context);
    void LogExceptionInternal(const std::exception& ex, const engine::Object* context);
    void AppendLog(LogLevel level, std::string message);
    void ToastInternal(std::string message);
    void WatchInternal(const std::string& tag, std::string message);

    // Raised after every logging call, also one that only raised a count.
    engine::Event<> OnLogChanged;
    engine::Event<> OnToastJump;
    engine::Event<const std::string&, const std::string&> OnWatchingEntryChanged;

private:
    RingBuffer<LogEntry> _logBuffer{BufferCapacity};
    std::string _lastToast;
    std::map<std::string, std::string> _watchingEntries;
};

} // namespace JX::FromBrel::Utils
