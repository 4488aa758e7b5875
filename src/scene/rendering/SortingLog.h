#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace QV::Brel::Core {

// The game's log with the name of the part that speaks in front of each line.
void LogTagged(std::string_view tag, std::string_view message, const engine::Object* context = nullptr);
void LogTaggedWarning(std::string_view tag, std::string_view message, const engine::Object* context = nullptr);
void LogTaggedError(std::string_view tag, std::string_view message, const engine::Object* context = nullptr);

} // namespace QV::Brel::Core
