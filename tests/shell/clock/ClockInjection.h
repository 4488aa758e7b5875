#pragma once

// The device clock and real time of the clock's tests. Kept in a file of its own: the engine's clock class and the
// tasks' clock enumeration share a name, so no file can see both.

#include <functional>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeZone.h"

namespace JX::Shell::ClockTest {

// Empty functions give the device's own clocks back.
void InjectClocks(std::function<engine::DateTime()> utc, std::function<double()> realTime);
const engine::TimeZone& DeviceZone();

} // namespace JX::Shell::ClockTest
