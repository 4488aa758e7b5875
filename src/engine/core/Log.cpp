/*
 * Writes each log line to standard error and then hands it to the registered listeners. Every
 * function works on one LogState, created on first use, and Exception sends its line through Write
 * like the rest. Messages are not kept here once they are delivered.
 */
#include "engine/core/Log.h"

#include "engine/core/TypeName.h"

#include <cstdio>
#include <typeinfo>
#include <vector>

namespace engine {

namespace {
struct Registered {
    int id;
    Log::Listener listener;
};
struct LogState {
    std::vector<Registered> listeners;
    int nextId = 1;
    bool echoDebug = false;
    bool echoAny = true;
    int depth = 0;
};
LogState& State() {
    static LogState state;
    return state;
}
} // namespace

void Log::Write(LogLevel level, std::string_view text, std::string_view trace) {
    LogState& state = State();
    if (state.echoAny && (level != LogLevel::Debug || state.echoDebug)) {
        static constexpr const char* prefixes[] = {"", "warning: ", "error: "};
        fmt::print(stderr, "{}{}\n", prefixes[static_cast<int>(level)], text);
        if (!trace.empty()) fmt::print(stderr, "{}\n", trace);
    }
    // A listener that logs must not recurse without end.
    if (state.depth > 2) return;
    ++state.depth;
    // The message only views the caller's text, so a listener that keeps a line must copy it.
    LogMessage message{level, text, trace};
    // Listeners run from a copy, so one may add or remove listeners while it is called; the change
    // counts from the next message.
    std::vector<Registered> snapshot = state.listeners;
    for (const Registered& registered : snapshot) {
        try {
            registered.listener(message);
        } catch (const std::exception& error) {
            fmt::print(stderr, "error: a log listener failed: {}\n", error.what());
        }
    }
    --state.depth;
}

void Log::Exception(const std::exception& error, std::string_view where) {
    std::string trace = fmt::format("  {}: {}\n  caught in {}", TypeName(typeid(error)), error.what(), where);
    Write(LogLevel::Error, error.what(), trace);
}

// Ids count up from 1 and are not reused, so an old id cannot remove a later listener.
int Log::AddListener(Listener listener) {
    LogState& state = State();
    state.listeners.push_back({state.nextId, std::move(listener)});
    return state.nextId++;
}

void Log::RemoveListener(int id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const Registered& registered) { return registered.id == id; });
}

void Log::SetEcho(bool debugLines, bool anyLines) {
    State().echoDebug = debugLines;
    State().echoAny = anyLines;
}

} // namespace engine
