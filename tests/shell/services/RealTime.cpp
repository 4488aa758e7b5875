/*
 * Hands the given clock function on to the engine, whose real time then comes from it.
 */
#include "RealTime.h"

#include "engine/core/time/Clock.h"

namespace JX::Shell::ServicesTest {

void SetRealTimeSource(std::function<double()> seconds) {
    engine::Clock::SetRealTimeSource(std::move(seconds));
}

} // namespace JX::Shell::ServicesTest
