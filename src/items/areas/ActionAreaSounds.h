#pragma once

#include <functional>

#include "engine/core/Transform.h"

namespace QV::Brel::Core {

/// The sounds that areas play, wired by the app to the game's audio table. Unwired, nothing plays.
struct ActionAreaSounds {
    std::function<void(engine::Transform&)> AnimalSitInChair;

    static ActionAreaSounds& Current();

    static void PlayAnimalSitInChair(engine::Transform& at) {
        if (Current().AnimalSitInChair) Current().AnimalSitInChair(at);
    }
};

} // namespace QV::Brel::Core
