/*
 * Works out validated time as a stored start moment plus the real seconds since start, and lets
 * one switch choose between it and the device clock for UtcNow and Now.
 */
#include "shell/clock/time/GameTimeManager.h"

#include "engine/core/Time.h"
#include "engine/core/time/Clock.h"

namespace JX::Shell {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

DateTime GameTimeManager::ValidatedUtcNow() {
    return (ValidatedStartUtcDateTime + TimeSpan::FromSeconds(Clock::RealTimeSinceStart())).WithKind(DateTimeKind::Utc);
}

DateTime GameTimeManager::ValidatedNow() {
    return ValidatedUtcNow().ToLocalTime(Clock::Zone());
}

DateTime GameTimeManager::UtcNow() {
    return UseNtpTime ? ValidatedUtcNow() : DeviceUtcNow();
}

DateTime GameTimeManager::Now() {
    return UseNtpTime ? ValidatedNow() : DeviceNow();
}

DateTime GameTimeManager::DeviceUtcNow() {
    return Clock::UtcNow();
}

DateTime GameTimeManager::DeviceNow() {
    return Clock::Now();
}

TimeSpan GameTimeManager::DurationAfterApplicationStart() {
    return TimeSpan::FromSeconds(engine::Time::GameTime());
}

void GameTimeManager::SetValidatedUtcNow(DateTime utcNow) {
    // The inverse of ValidatedUtcNow: 12:01:30 set 90 seconds after start stores 12:00:00, and 30
    // seconds later the clock reads 12:02:00.
    ValidatedStartUtcDateTime =
        (utcNow - TimeSpan::FromSeconds(Clock::RealTimeSinceStart())).WithKind(DateTimeKind::Utc);
}

} // namespace JX::Shell
