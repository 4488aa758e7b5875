#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/reflect/Type.h"

namespace JX::FromBrel::Utils {

/// The kinds of engine log messages; an exception is an error that carries a trace.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
constexpr auto Describe(LogType) {
    return std::array{
        engine::EnumName<LogType>{LogType::Error, "Error"}, engine::EnumName<LogType>{LogType::Assert, "Assert"},
        engine::EnumName<LogType>{LogType::Warning, "Warning"}, engine::EnumName<LogType>{LogType::Log, "Log"},
        engine::EnumName<LogType>{LogType::Exception, "Exception"}};
}
LogType LogTypeOf(const engine::LogMessage& message);

/// Mirrors the chosen kinds of engine log messages into "GameLogs.txt" in the persistent data folder, emptied at every
/// start. The first writer of a run is the one; later ones remove themselves.
class LogWriter : public engine::Component {
public:
    static void Describe(engine::Type<LogWriter>& type);
    static constexpr const char* FileName = "GameLogs.txt";

    void L_OnLogChanged(std::string_view condition, std::string_view stackTrace, LogType logType);
    const std::string& LogPath() const { return _logPath; }

private:
    void OnMade() override;
    void OnDestroy() override;

    static inline engine::Ref<LogWriter> _instance;
    std::vector<LogType> _trackedLogTypes;
    std::string _logPath;
    int _listener = 0;
};

} // namespace JX::FromBrel::Utils
