// The furnished home at 1280x720 with real drawing: a player past the guide walks in from the farm, opens edit mode
// and sets out pieces and items from the catalogue through the designer's own spawn path, as the list's taps do.
#pragma once

#include <iosfwd>

namespace bench {

/// How a home case is measured: how many pieces are set out, frames run and dropped first, then frames or
/// repetitions timed one by one.
struct HomeRun {
    int Pieces = 200;
    int WarmUp = 60;
    int Frames = 300;
    int Repeats = 20;
};

// Writes `home-frame` (the whole frame, the renderer's finish included, while one more piece pulled from the list
// is carried round the room by a finger), `home-frame-logic` (that frame less its drawing), medians in milliseconds,
// and `home-frame-pieces`, how many pieces and items stood in the home before the finger came, and
// `home-frame-characters`, how many of its household stood in it.
void HomeFrame(std::ostream& out, HomeRun run = {});

// Writes `memory-home`: the peak resident size of a process that furnished the home and dragged a piece round it as
// `HomeFrame` does, in megabytes, with the pieces that stood. The peak is the process's: run it in one of its own.
void MemoryHome(std::ostream& out, HomeRun run = {.Frames = 120});

// Writes `home-growth`: the logic of the same dragging frame with ten times `run.Pieces` set out over that with
// `run.Pieces`, and the two logic times it comes from, named by the pieces that stood.
void HomeGrowth(std::ostream& out, HomeRun run = {.Pieces = 100});

// Writes `save`: the home's whole save into the player's database (the scene walk and its transaction), median
// of `run.Repeats` saves, in milliseconds.
void Save(std::ostream& out, HomeRun run = {});

// Writes `home-load`: the saved home opened again from the player's database, from the scene's load until its root
// has started and walked the saved state back in, as the loading scene starts it; the curtain's fades are left out.
// Median of `run.Repeats` loads, in milliseconds, and `home-load-pieces`, what came back.
void HomeLoad(std::ostream& out, HomeRun run = {.Repeats = 10});

} // namespace bench
