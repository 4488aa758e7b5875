#pragma once

namespace gorb {

// Opens the account pages through the main UI's factory, lets the pop-outs grant into the inventory and play the
// currency bar's effect, and joins the guide to the camera, the main UI, the logo and the QA switch.
void WireUIPages();

} // namespace gorb
