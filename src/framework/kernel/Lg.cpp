#include "framework/kernel/Lg.h"

#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace JX::FromBrel::Utils {

void Lg::Log(std::string_view message, const engine::Object* context) {
    Instance().LogInternal(message, context);
}
void Lg::LogWarning(std::string_view message, const engine::Object* context) {
    Instance().LogWarningInternal(message, context);
}
void Lg::LogError(std::string_view message, const engine::Object* context) {
    Instance().LogErrorInternal(message, context);
}
void Lg::LogException(const std::exception& ex, const engine::Object* context) {
    Instance().LogExceptionInternal(ex, context);
}
void Lg::Toast(std::string message) {
    Instance().ToastInternal(std::move(message));
}
void Lg::Watch(const std::string& tag, std::string message) {
    Instance().WatchInternal(tag, std::move(message));
}

void Lg::LogInternal(std::string_view message, const engine::Object*) {
    engine::Log::Write(engine::LogLevel::Debug, message);
    AppendLog(LogLevel::Debug, std::string(message));
    OnLogChanged.Raise();
}
void Lg::LogWarningInternal(std::string_view message, const engine::Object*) {
    engine::Log::Write(engine::LogLevel::Warning, message);
    AppendLog(LogLevel::Warning, std::string(message));
    OnLogChanged.Raise();
}
void Lg::LogErrorInternal(std::string_view message, const engine::Object*) {
    engine::Log::Write(engine::LogLevel::Error, message);
    AppendLog(LogLevel::Error, std::string(message));
    OnLogChanged.Raise();
}
void Lg::LogExceptionInternal(const std::exception& ex, const engine::Object* context) {
    engine::Log::Exception(ex, context ? context->DebugName() : std::string("Lg.LogException"));
    AppendLog(LogLevel::Error, engine::TypeName(typeid(ex)) + ": " + ex.what());
    OnLogChanged.Raise();
}

void Lg::AppendLog(LogLevel level, std::string message) {
    if (_logBuffer.Count() > 0) {
        const LogEntry& last = _logBuffer.Last();
        if (last.Level == level && last.Message == message) {
            _logBuffer.SetLast(LogEntry{level, std::move(message), last.Count + 1});
            return;
        }
    }
    _logBuffer.Add(LogEntry{level, std::move(message), 1});
}

std::vector<std::string> Lg::AllLogEntries() const {
    std::vector<std::string> texts;
    for (const LogEntry& entry : _logBuffer)
        texts.push_back(entry.Count == 1 ? entry.Message : fmt::format("{} ({})", entry.Message, entry.Count));
    return texts;
}

void Lg::ToastInternal(std::string message) {
    _lastToast = std::move(message);
    OnToastJump.Raise();
}

void Lg::WatchInternal(const std::string& tag, std::string message) {
    _watchingEntries[tag] = message;
    OnWatchingEntryChanged.Raise(tag, message);
}

std::string Lg::Stringify(float value) {
    return fmt::format("{:.2f}", value);
}
std::string Lg::Stringify(engine::Vector3 value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}
std::string Lg::Stringify(engine::Vector2 value) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
}

} // namespace JX::FromBrel::Utils
