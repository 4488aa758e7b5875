/*
 * Forwards to the engine's clock, so callers need not include its header.
 */
#include "shell/data/DeviceUtcClock.h"

#include "engine/core/time/Clock.h"

namespace JX::Data {

engine::DateTime DeviceUtcNow() {
    return engine::Clock::UtcNow();
}

} // namespace JX::Data
