// The real game in its desktop host, window and frame pacing as a player has them, minimised at the farm.
#pragma once

#include <iosfwd>

namespace bench {

/// How long each part is measured, in seconds of wall time.
struct MinimisedRun {
    // At the farm before anything is measured, so the start is over.
    double Settle = 4.0;
    double Shown = 3.0;
    // Minimised before the measure begins, so that what the last frame started is done.
    double Quieten = 1.0;
    double Minimised = 5.0;
};

// Writes `minimised-cpu`: the processor time of the whole process, every thread of it, while its window is minimised,
// as a share of one core; and `shown-cpu`, the same while the window was shown at the farm just before. The game is a
// returning player's (one start through the driver made the save), so it comes up at the farm. Wants a process of
// its own: the desktop host owns the process's window and signals.
void Minimised(std::ostream& out, MinimisedRun run = {});

} // namespace bench
