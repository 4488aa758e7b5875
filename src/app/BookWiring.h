#pragma once

namespace gorb {

// Lets the main UI open the collection book and the scene root place the pets.
void WireBook();

} // namespace gorb
