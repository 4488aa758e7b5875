#pragma once

namespace gorb {

// Lets the scene root switch the home's edit mode through its UI state and show the edit button, lets items ask
// whether edit mode is on, and carries the root's furniture-count messages to the game UI.
void WireHouseDesigner();

} // namespace gorb
