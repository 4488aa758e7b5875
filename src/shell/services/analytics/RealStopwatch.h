#pragma once

#include "engine/core/time/TimeSpan.h"

namespace JX::Shell {

/// Elapsed real time, read from the engine's clock so that it counts while the machine sleeps and tests can move it.
class RealStopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    // Reset, then Start.
    void Restart();
    bool IsRunning() const { return _running; }
    engine::TimeSpan Elapsed() const;

private:
    double _startedAt = 0.0;
    double _elapsedSeconds = 0.0;
    bool _running = false;
};

} // namespace JX::Shell
