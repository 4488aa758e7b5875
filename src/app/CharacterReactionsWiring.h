#pragma once

namespace gorb {

// Lets characters join their scene's context and items know a character's hand when they land in one.
void WireCharacterReactions();

} // namespace gorb
