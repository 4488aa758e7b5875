/*
 * Puts a coloured tag with the writer's name before each message and hands the line to Lg, keeping
 * the severity. Exceptions are the exception: they go on without a tag.
 */
#include "scene/kernel/GameLogger.h"

#include <string>

#include "framework/kernel/Lg.h"

namespace QV::Brel::Core {

using JX::FromBrel::Utils::Lg;

namespace {

// For messenger "Shop" this gives "<color=teal>Brel<Shop></color>: ". The colour is closed here,
// so the message can carry one of its own.
std::string Prefix(std::string_view messenger) {
    std::string line(GameLogger::Color);
    line += GameLogger::ClassName;
    line += '<';
    line += messenger;
    line += "></color>: ";
    return line;
}

} // namespace

void GameLogger::Log(std::string_view messenger, std::string_view message, const engine::Object* context) {
    Lg::Log(Prefix(messenger) + std::string(message), context);
}

void GameLogger::UserLog(std::string_view messenger, std::string_view message) {
    Lg::Log(Prefix(messenger) + std::string(message), nullptr);
}

void GameLogger::LogWarning(std::string_view messenger, std::string_view message, const engine::Object* context) {
    Lg::LogWarning(Prefix(messenger) + "<color=yellow>" + std::string(message) + "</color>", context);
}

void GameLogger::LogError(std::string_view messenger, std::string_view message, const engine::Object* context) {
    Lg::LogError(Prefix(messenger) + "<color=red>" + std::string(message) + "</color>", context);
}

void GameLogger::Assert(std::string_view messenger, bool condition) {
    if (!condition) LogError(messenger, "Assertion failed!");
}

// The message argument is evaluated by the caller even when the condition holds, so an expensive
// text is paid for on every call.
void GameLogger::Assert(std::string_view messenger, bool condition, std::string_view message,
                        const engine::Object* context) {
    if (!condition) LogError(messenger, message, context);
}

void GameLogger::LogException(const std::exception& exception, const engine::Object* context) {
    Lg::LogException(exception, context);
}

} // namespace QV::Brel::Core
