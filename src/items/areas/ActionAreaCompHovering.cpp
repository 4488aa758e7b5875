#include "items/areas/ActionAreaCompHovering.h"

ENGINE_REGISTER(QV::Brel::Core::ActionAreaCompHovering)
