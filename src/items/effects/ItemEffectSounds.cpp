/*
 * Holds one table for the whole program, built at first use.
 */
#include "items/effects/ItemEffectSounds.h"

namespace QV::Brel::Core {

ItemEffectSounds& ItemEffectSounds::Current() {
    static ItemEffectSounds sounds;
    return sounds;
}

} // namespace QV::Brel::Core
