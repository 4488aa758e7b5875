#pragma once

namespace gorb {

// Lets item effects play their sounds from the game's sound table.
void WireGameAudio();

} // namespace gorb
