// The start: from the host coming up (window, renderer, sound, services) to a farm that takes touches, on the
// driver's stepped clock, so fades, time-outs and the player's own pauses take no wall time.
#pragma once

namespace bench {

// Prints `start` (a returning player: no page to answer) and `start-new-player` (the consent and age pages
// answered at once), each the median of a few starts in this process.
void Start();

} // namespace bench
