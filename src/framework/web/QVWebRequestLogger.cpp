#include "framework/web/QVWebRequestLogger.h"

#include "engine/core/Log.h"

namespace QVCommon {

void QVWebRequestLogger::Log(std::string_view tag, std::string_view message) {
    engine::Log::Debug("<color=teal>{}</color> {}", tag, message);
}

void QVWebRequestLogger::LogError(std::string_view tag, std::string_view message) {
    engine::Log::Error("<color=teal>{}</color>: <color=red>{}</color>", tag, message);
}

} // namespace QVCommon
