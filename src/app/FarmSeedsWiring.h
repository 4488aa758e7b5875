#pragma once

namespace gorb {

// Lets the scene and item layers keep the inventory's available counts (a scene load resets them, every piece a
// scene spawns from the inventory lowers one, every piece sent back raises one), and lets the watering button's
// hint ask how dry the selected plot is.
void WireFarmSeeds();

} // namespace gorb
