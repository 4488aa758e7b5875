#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeZone.h"

#include <functional>

namespace engine {

/// Where the engine reads the time: the device's wall clock and zone, which tests and the stepped host replace, and
/// real time since the process started, which keeps counting while the machine sleeps.
class Clock {
public:
    using UtcSource = std::function<DateTime()>;
    using SecondsSource = std::function<double()>;

    /// The device clock in UTC, or the injected source.
    static DateTime UtcNow();
    /// UtcNow in the current zone.
    static DateTime Now();
    /// The injected zone, or the system's.
    static const TimeZone& Zone();
    /// Seconds since start, counting suspend, or the injected source.
    static double RealTimeSinceStart();

    /// An empty source or zone restores the device's own.
    static void SetUtcSource(UtcSource source);
    static void SetZone(std::optional<TimeZone> zone);
    static void SetRealTimeSource(SecondsSource source);

    /// The device's clocks, whatever is injected.
    static DateTime DeviceUtcNow();
    static double DeviceRealTimeSinceStart();
};

} // namespace engine
