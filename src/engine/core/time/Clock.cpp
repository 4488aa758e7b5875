/*
 * Answers time queries from an injected source where one is set and from the device otherwise. The
 * injected sources and the cached system zone live in one static object that the setters and
 * readers share. Now combines the other two settings: it takes UtcNow and shifts it by Zone.
 */
#include "engine/core/time/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

double BootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

const double StartSeconds = BootSeconds();

struct Sources {
    Clock::UtcSource Utc;
    std::optional<TimeZone> Zone;
    std::optional<TimeZone> SystemZone;
    Clock::SecondsSource RealTime;
};

Sources& Current() {
    // Built on first use, so static initialisers elsewhere can already call the clock.
    static Sources sources;
    return sources;
}

} // namespace

DateTime Clock::DeviceUtcNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t ticks =
        DateTime::UnixEpochTicks + static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100;
    return DateTime(ticks, DateTimeKind::Utc);
}

double Clock::DeviceRealTimeSinceStart() {
    return BootSeconds() - StartSeconds;
}

DateTime Clock::UtcNow() {
    auto& sources = Current();
    // The source's own kind is overwritten, because Now would pass a value marked Local through
    // ToLocalTime unshifted.
    return sources.Utc ? sources.Utc().WithKind(DateTimeKind::Utc) : DeviceUtcNow();
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime(Zone());
}

// The reference points into the shared sources, so a later SetZone can change or end what it
// refers to.
const TimeZone& Clock::Zone() {
    auto& sources = Current();
    if (sources.Zone) return *sources.Zone;
    // Looked up once: finding the system zone reads the tz database.
    if (!sources.SystemZone) sources.SystemZone = TimeZone::System();
    return *sources.SystemZone;
}

double Clock::RealTimeSinceStart() {
    auto& sources = Current();
    return sources.RealTime ? sources.RealTime() : DeviceRealTimeSinceStart();
}

void Clock::SetUtcSource(UtcSource source) {
    Current().Utc = std::move(source);
}
void Clock::SetZone(std::optional<TimeZone> zone) {
    Current().Zone = std::move(zone);
}
void Clock::SetRealTimeSource(SecondsSource source) {
    Current().RealTime = std::move(source);
}

} // namespace engine
