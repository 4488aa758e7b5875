#pragma once

#include <string_view>

#include "scene/saveable/ContentAccessType.h"

namespace QV::Brel::Core {

class SaveableObject;

/// Finishes the set-up of objects that enter a scene after it was initialised: a player's new object becomes a
/// player-spawned row of the next save, and a sub-tree that is now in place gets its post-initialisation pass. The
/// scene save system offers both as its own operations.
struct UserSpawnedObjectSetup {
    static constexpr std::string_view ClassName = "BrelNSS";

    // Sets the default location and access type, marks the object as the player's, then post-initialises it.
    static void SetupUserSpawnedObject(SaveableObject& saveableObject, int defaultLocationId,
                                       ContentAccessType contentAccessType);
    // Runs the post-initialisers of the object's saved sub-tree by their marks, lowest first. One that fails does
    // not stop the others.
    static void PostInitialize(SaveableObject& saveableObject);
};

} // namespace QV::Brel::Core
