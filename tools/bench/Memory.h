// What the game holds in memory: the peak resident size at the farm, and whether walking between the farm and the
// home again and again leaves the process larger each time. Each case wants a process of its own, since the peak is
// the process's since it began.
#pragma once

#include <iosfwd>

namespace bench {

// This process's resident memory now and at its peak so far, in megabytes (2^20 bytes); 0 where the system does
// not tell.
double ResidentMb();
double PeakResidentMb();

// Writes `memory-farm`: the peak resident size of a process that started the game and played a while at the farm
// past the guide, the can dragged over a sown plot.
void MemoryFarm(std::ostream& out);

/// How the walk between the scenes is measured: changes made in all, the first of them left out of the growth as
/// caches fill.
struct SceneChangesRun {
    int Changes = 100;
    int Settle = 10;
};

// Writes `memory-scene-changes`: how much larger the process is after the last change than after the settling
// ones, by the game's own buttons to the home and back; with the resident sizes it comes from and the peak.
void MemoryOverSceneChanges(std::ostream& out, SceneChangesRun run = {});

} // namespace bench
