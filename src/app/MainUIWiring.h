#pragma once

namespace gorb {

// Lets the scene root bring up the main UI and the camera pop its buttons in, and tells the main UI which scene it is.
void WireMainUI();

} // namespace gorb
