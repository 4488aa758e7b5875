/*
 * Passes a test's two time functions on to the engine's static clock and reads back the zone that
 * clock uses.
 */
#include "shell/clock/ClockInjection.h"

#include "engine/core/time/Clock.h"

namespace JX::Shell::ClockTest {

void InjectClocks(std::function<engine::DateTime()> utc, std::function<double()> realTime) {
    engine::Clock::SetUtcSource(std::move(utc));
    engine::Clock::SetRealTimeSource(std::move(realTime));
}

const engine::TimeZone& DeviceZone() {
    return engine::Clock::Zone();
}

} // namespace JX::Shell::ClockTest
