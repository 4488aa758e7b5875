/*
 * Registers a marker component that has no fields or behaviour of its own.
 */
#include "farm/land/LandLocker.h"

#include "engine/reflect/Type.h"

ENGINE_REGISTER(MyGame::Farm::LandLocker)
