/*
 * Logs before calling the handler, so the reason is on record even if the handler ends the
 * process.
 */
#include "shell/startup/StartFailure.h"

#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

void StartFailure::Report(std::string_view messenger, const std::string& reason) {
    QV::Brel::Core::GameLogger::LogError(messenger, reason);
    if (OnFailed) OnFailed(reason);
}

} // namespace JX::Shell
