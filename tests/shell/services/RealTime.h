#pragma once

#include <functional>

namespace JX::Shell::ServicesTest {

// Puts a test's own real-time clock in place of the device's; an empty one gives the device's back.
void SetRealTimeSource(std::function<double()> seconds);

} // namespace JX::Shell::ServicesTest
