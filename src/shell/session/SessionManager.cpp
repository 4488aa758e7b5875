#include "shell/session/SessionManager.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "shell/base/StoredPrefs.h"

namespace JX::Shell {

RealStopwatch& SessionManager::SessionStopwatch() {
    static RealStopwatch stopwatch = [] {
        RealStopwatch started;
        started.Start();
        return started;
    }();
    return stopwatch;
}

void SessionManager::Reset() {
    SessionStopwatch().Restart();
    _savedSessionSeconds = 0.0;
}

void SessionManager::SessionStart() {
    SessionStopwatch();
    StoredPrefs::Store().SetInt(SessionCountKey, SessionsCount() + 1);
}

int SessionManager::SessionsCount() {
    return StoredPrefs::Store().GetInt(SessionCountKey, 0);
}

bool SessionManager::IsFirstSessionByStoredPref() {
    return StoredPrefs::Store().GetInt(SessionCountKey, 1) == 1;
}

engine::TimeSpan SessionManager::SessionTimeSpan() {
    return SessionStopwatch().Elapsed();
}

// Text that does not read as a number counts as no stored time. A total kept in a device's form with a decimal
// comma ("125,5") still reads; the next end of a session writes it in the invariant form.
double SessionManager::StoredSeconds() {
    std::string text = StoredPrefs::Store().GetString(TotalPlayTimeKey);
    if (std::count(text.begin(), text.end(), ',') == 1 && text.find('.') == std::string::npos)
        text[text.find(',')] = '.';
    double seconds = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !(seconds >= 0.0)) return 0.0;
    return seconds;
}

engine::TimeSpan SessionManager::TotalPlayTime() {
    const double unsaved = SessionTimeSpan().TotalSeconds() - _savedSessionSeconds;
    return engine::TimeSpan::FromSeconds(StoredSeconds() + unsaved);
}

void SessionManager::SessionEnd() {
    const double session = SessionTimeSpan().TotalSeconds();
    const double total = StoredSeconds() + (session - _savedSessionSeconds);
    // fmt writes the shortest text that reads back the same, with a point whatever the device's language.
    StoredPrefs::Store().SetString(TotalPlayTimeKey, fmt::format("{}", total));
    _savedSessionSeconds = session;
}

std::string SessionManager::FormatSpan(engine::TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

} // namespace JX::Shell
