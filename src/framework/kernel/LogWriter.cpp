#include "framework/kernel/LogWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/kernel/PersistentData.h"

namespace JX::FromBrel::Utils {

LogType LogTypeOf(const engine::LogMessage& message) {
    switch (message.level) {
    case engine::LogLevel::Debug: return LogType::Log;
    case engine::LogLevel::Warning: return LogType::Warning;
    case engine::LogLevel::Error: return message.trace.empty() ? LogType::Error : LogType::Exception;
    }
    return LogType::Log;
}

void LogWriter::Describe(engine::Type<LogWriter>& type) {
    type.Field("_trackedLogTypes", &LogWriter::_trackedLogTypes);
}

void LogWriter::OnMade() {
    // Scenes built outside play, as the content export builds them, must not empty the player's log.
    if (!engine::Application::IsPlaying()) return;
    if (_instance && _instance.Get() != this) {
        engine::Runtime::Destroy(GetEntity());
        return;
    }
    _instance = engine::Ref<LogWriter>(this);
    engine::SceneManager::KeepAcrossScenes(GetEntity());
    try {
        _logPath = (std::filesystem::path(PersistentData::Folder()) / FileName).string();
    } catch (const std::exception&) {
        // Without a folder there is no file; the game runs on.
    }
    engine::Ref<LogWriter> self(this);
    _listener = engine::Log::AddListener([self](const engine::LogMessage& message) {
        if (LogWriter* writer = self.Get()) writer->L_OnLogChanged(message.text, message.trace, LogTypeOf(message));
    });
    engine::Log::Write(engine::LogLevel::Debug, "Log path is " + _logPath);
    // Emptied after the path line above, so every run starts with an empty file.
    if (!_logPath.empty()) std::ofstream(_logPath, std::ios::trunc);
}

void LogWriter::OnDestroy() {
    if (_listener != 0) engine::Log::RemoveListener(_listener);
    _listener = 0;
    if (_instance.Get() == this) _instance.Reset();
}

void LogWriter::L_OnLogChanged(std::string_view condition, std::string_view stackTrace, LogType logType) {
    if (_logPath.empty()) return;
    if (std::find(_trackedLogTypes.begin(), _trackedLogTypes.end(), logType) == _trackedLogTypes.end()) return;
    // A stream that cannot open or write sets its state and throws nothing: failures here stay silent.
    std::ofstream file(_logPath, std::ios::app);
    file << condition << '\n';
    if (logType == LogType::Exception) file << stackTrace << '\n';
}

} // namespace JX::FromBrel::Utils

ENGINE_REGISTER(JX::FromBrel::Utils::LogWriter)
