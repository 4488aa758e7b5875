#pragma once

#include <functional>

#include "engine/core/Transform.h"

namespace QV::Brel::Core {

/// The sounds of item effects and drinks, wired by the app to the game's audio table. Each plays at a transform and
/// answers the running sound's id; unwired, nothing plays and the answer is -1.
struct ItemEffectSounds {
    std::function<int(engine::Transform&)> Cooking;
    std::function<int(engine::Transform&)> WaterDripping;
    std::function<int(engine::Transform&)> FillDrinkable;

    static ItemEffectSounds& Current();
    static int PlayCooking(engine::Transform& at) { return Current().Cooking ? Current().Cooking(at) : -1; }
    static int PlayWaterDripping(engine::Transform& at) {
        return Current().WaterDripping ? Current().WaterDripping(at) : -1;
    }
    static int PlayFillDrinkable(engine::Transform& at) {
        return Current().FillDrinkable ? Current().FillDrinkable(at) : -1;
    }
};

} // namespace QV::Brel::Core
