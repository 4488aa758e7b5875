#pragma once

namespace gorb {

// The scene root and the databases learn which objects are characters and how their looks are kept.
void WireCharacters();

} // namespace gorb
