#pragma once

#include <string>

namespace QV::Brel::Core {

/// The location id of the active scene, stored with every saved object row: game group plus scene.
struct LocationTypeHelper {
    static constexpr int InvalidLocationID = -10000;

    static std::string GetCurrentSceneName();
    static int GetCurrentSceneGame();
    static int GetCurrentSceneID();
    // Read afresh on every call; -10000 for a scene in no scene enumeration, such as the farm.
    static int GetCurrentLocationID();
};

} // namespace QV::Brel::Core
