#pragma once

namespace gorb {

// Lets the farm's plots and manager open, close and update the farm UI.
void WireFarm();

} // namespace gorb
