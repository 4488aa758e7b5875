/*
 * Keeps the one shared sound table, created on first use.
 */
#include "items/areas/ActionAreaSounds.h"

namespace QV::Brel::Core {

ActionAreaSounds& ActionAreaSounds::Current() {
    static ActionAreaSounds sounds;
    return sounds;
}

} // namespace QV::Brel::Core
