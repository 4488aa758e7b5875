#pragma once

#include <string_view>

namespace engine::platform_log {

// Warnings and errors of the storage and network layers. Until the engine's log can take them they go to stderr;
// the sink lets a test or the host collect them.
void Warning(std::string_view message);
void Error(std::string_view message);

using Sink = void (*)(bool isError, std::string_view message);
/// Null restores stderr.
void SetSink(Sink sink);

} // namespace engine::platform_log
