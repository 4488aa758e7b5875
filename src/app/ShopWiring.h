#pragma once

namespace gorb {

// Opens the shop from the main UI's shop button, and hands the shop the main UI's pop-outs.
void WireShop();

} // namespace gorb
