#pragma once

namespace gorb {

// Lets a playable scene opened without the starter scene bring up what the start-up steps would have: the game
// services, analytics collection and the game's modules; and lets every scene preload its rewarded ad.
void WireGameModules();

} // namespace gorb
