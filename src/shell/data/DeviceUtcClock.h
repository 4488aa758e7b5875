#pragma once

#include "engine/core/time/DateTime.h"

namespace JX::Data {

// The engine's wall clock in UTC. Apart, since the wall clock's class shares its name with the tasks' clock kinds.
engine::DateTime DeviceUtcNow();

} // namespace JX::Data
