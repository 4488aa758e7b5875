#pragma once

#include <functional>

#include "engine/core/time/DateTime.h"
#include "scene/app/SavePoint.h"

namespace QV::Brel::Core {

/// What the scene layer asks of the app shell above it: the shell fills these in when it starts. An entry left
/// empty answers neutrally: no scene is loading, the player data counts as loaded, a save does nothing and the game
/// clock is the device's.
struct AppShellLinks {
    // True while a scene is loading, its saved rows included.
    std::function<bool()> IsSceneLoading;
    // True once the player save record has been read.
    std::function<bool()> HadDataLoaded;
    // Saves settings, the scene and the player record, and when asked the cloud copy too.
    std::function<void(bool toCloud, SavePoint savePoint)> SaveAllData;
    // The game clock: network time once validated, else the device's local time.
    std::function<engine::DateTime()> GameTimeNow;

    static AppShellLinks& Current();

    bool SceneIsLoading() const { return IsSceneLoading && IsSceneLoading(); }
    bool DataHasLoaded() const { return !HadDataLoaded || HadDataLoaded(); }
    void SaveAll(bool toCloud, SavePoint savePoint) const {
        if (SaveAllData) SaveAllData(toCloud, savePoint);
    }
    engine::DateTime Now() const;
};

} // namespace QV::Brel::Core
