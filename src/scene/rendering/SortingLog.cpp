/*
 * Puts a bracketed tag before a message and hands it, with its context object, to the shared log
 * at one of three levels: tag "Audio" and message "ready" become "[Audio] ready".
 */
#include "scene/rendering/SortingLog.h"

#include <fmt/format.h>

#include "framework/kernel/Lg.h"

namespace QV::Brel::Core {

using JX::FromBrel::Utils::Lg;

void LogTagged(std::string_view tag, std::string_view message, const engine::Object* context) {
    Lg::Log(fmt::format("[{}] {}", tag, message), context);
}
void LogTaggedWarning(std::string_view tag, std::string_view message, const engine::Object* context) {
    Lg::LogWarning(fmt::format("[{}] {}", tag, message), context);
}
void LogTaggedError(std::string_view tag, std::string_view message, const engine::Object* context) {
    Lg::LogError(fmt::format("[{}] {}", tag, message), context);
}

} // namespace QV::Brel::Core
