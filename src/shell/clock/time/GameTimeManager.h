#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"

namespace JX::Shell {

/// The game clock: once start-up has anchored it to network time it runs on the device's real time since start, so
/// moving the device's date or time moves no game time.
class GameTimeManager {
public:
    // Whether the game reads the validated clock (on) or the device clock (off); the QA page switches it.
    static inline bool UseNtpTime = true;
    // The UTC moment the process started, as the network told it; the smallest date until start-up sets it.
    static inline engine::DateTime ValidatedStartUtcDateTime{};

    static engine::DateTime ValidatedUtcNow();
    static engine::DateTime ValidatedNow();
    static engine::DateTime UtcNow();
    static engine::DateTime Now();
    static engine::DateTime DeviceUtcNow();
    static engine::DateTime DeviceNow();
    // Scaled game time since start, as the frames counted it.
    static engine::TimeSpan DurationAfterApplicationStart();

    // Anchors the clock so that ValidatedUtcNow reads `utcNow` at this moment.
    static void SetValidatedUtcNow(engine::DateTime utcNow);
};

} // namespace JX::Shell
