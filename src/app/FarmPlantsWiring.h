#pragma once

namespace gorb {

// Hands the plant table, the daily free seeds and the plant collection to the shell's start-up, main UI, item packs
// and pop-outs.
void WireFarmPlants();

} // namespace gorb
