/*
 * Registers the raycaster component; its casting code is in the header because it is templated.
 */
#include "scene/rendering/SortedRaycaster.h"

ENGINE_REGISTER(QV::Brel::Core::SortedRaycaster)
