/*
 * Warning and Error share one Write, which hands the message to the sink when one is set and
 * otherwise prints it to stderr with its severity in front.
 */
#include "engine/storage/PlatformLog.h"

#include <fmt/format.h>

namespace engine::platform_log {

namespace {
Sink CurrentSink = nullptr;

void Write(bool isError, std::string_view message) {
    if (CurrentSink) {
        CurrentSink(isError, message);
        return;
    }
    fmt::print(stderr, "{}: {}\n", isError ? "error" : "warning", message);
}
} // namespace

void Warning(std::string_view message) {
    Write(false, message);
}
void Error(std::string_view message) {
    Write(true, message);
}
void SetSink(Sink sink) {
    CurrentSink = sink;
}

} // namespace engine::platform_log
