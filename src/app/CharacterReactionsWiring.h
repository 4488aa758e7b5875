#pragma once

namespace gorb {

// Lets items know a character's hand when they land in one.
void WireCharacterReactions();

} // namespace gorb
