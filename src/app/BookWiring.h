#pragma once

namespace gorb {

// Lets the main UI open the collection book, the scene root place the pets, and the pop-outs ask the collection.
void WireBook();

} // namespace gorb
