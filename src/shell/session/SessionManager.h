#pragma once

#include <string>
#include <string_view>

#include "engine/core/time/TimeSpan.h"
#include "shell/services/analytics/RealStopwatch.h"

namespace JX::Shell {

/// Counts the application's sessions and the play time across runs in the stored preferences, apart from the
/// analytics session. The total is kept as seconds in the invariant number form, and each end of a session adds
/// only the time not added yet, so ending a session twice counts it once.
class SessionManager {
public:
    static constexpr std::string_view SessionCountKey = "SessionCountKey";
    static constexpr std::string_view TotalPlayTimeKey = "TotalPlayTimeKey";

    static void SessionStart();
    static void SessionEnd();
    static int SessionsCount();
    // This process's session so far, from the first use of the class.
    static engine::TimeSpan SessionTimeSpan();
    // The stored total and the part of this session not stored yet.
    static engine::TimeSpan TotalPlayTime();
    static bool IsFirstSessionByStoredPref();

    // "hh:mm:ss" of the span's hours (of the day), minutes and seconds.
    static std::string FormatSpan(engine::TimeSpan span);
    // A new process's measure: the stopwatch starts again and nothing of it is stored yet.
    static void Reset();

private:
    // Started at the first use of the class in the process.
    static RealStopwatch& SessionStopwatch();
    static double StoredSeconds();

    static inline double _savedSessionSeconds = 0.0;
};

} // namespace JX::Shell
