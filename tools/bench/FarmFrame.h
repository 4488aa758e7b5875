// A frame of the real farm at 1280x720 with real drawing: a player past the guide, the day's pack claimed, a plot
// in focus and the watering can dragged over it.
#pragma once

#include <iosfwd>

namespace bench {

/// How the farm frame is measured: frames run and dropped first, then frames timed one by one.
struct FarmFrameRun {
    int WarmUp = 120;
    int Frames = 600;
};

// Writes `farm-frame` (the whole frame, the renderer's finish included) and `farm-frame-logic` (the frame less its
// drawing), each the median over the timed frames, in milliseconds.
void FarmFrame(std::ostream& out, FarmFrameRun run = {});

} // namespace bench
