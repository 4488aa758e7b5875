/*
 * Forwards warnings and errors to the framework's log with the tag in front: tag "A" and text
 * "closed" give "[A] closed".
 */
#include "scene/database/DatabaseLog.h"

#include "framework/kernel/Lg.h"

#include <fmt/format.h>

namespace QV::Brel::Core::Database {

void DatabaseLog::Warning(std::string_view tag, std::string_view text) {
    JX::FromBrel::Utils::Lg::LogWarning(fmt::format("[{}] {}", tag, text));
}

void DatabaseLog::Error(std::string_view tag, std::string_view text) {
    JX::FromBrel::Utils::Lg::LogError(fmt::format("[{}] {}", tag, text));
}

} // namespace QV::Brel::Core::Database
