#include "shell/services/analytics/RealStopwatch.h"

#include "engine/core/time/Clock.h"

namespace JX::Shell {

void RealStopwatch::Start() {
    if (_running) return;
    _startedAt = engine::Clock::RealTimeSinceStart();
    _running = true;
}

void RealStopwatch::Stop() {
    if (!_running) return;
    _elapsedSeconds += engine::Clock::RealTimeSinceStart() - _startedAt;
    _running = false;
}

void RealStopwatch::Reset() {
    _elapsedSeconds = 0.0;
    _running = false;
}

void RealStopwatch::Restart() {
    Reset();
    Start();
}

engine::TimeSpan RealStopwatch::Elapsed() const {
    double seconds = _elapsedSeconds;
    if (_running) seconds += engine::Clock::RealTimeSinceStart() - _startedAt;
    return engine::TimeSpan::FromSeconds(seconds);
}

} // namespace JX::Shell
