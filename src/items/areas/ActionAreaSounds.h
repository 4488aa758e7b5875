#pragma once

#include <functional>

#include "engine/core/Transform.h"

namespace QV::Brel::Core {

/// The sounds that areas play, wired by the app to the game's audio table. Unwired, nothing plays.
struct ActionAreaSounds {
    std::function<void(engine::Transform&)> AnimalSitInChair;
    std::function<void(engine::Transform&)> Eating;
    std::function<void(engine::Transform&)> Drinking;

    static ActionAreaSounds& Current();

    static void PlayAnimalSitInChair(engine::Transform& at) {
        if (Current().AnimalSitInChair) Current().AnimalSitInChair(at);
    }
    static void PlayEating(engine::Transform& at) {
        if (Current().Eating) Current().Eating(at);
    }
    static void PlayDrinking(engine::Transform& at) {
        if (Current().Drinking) Current().Drinking(at);
    }
};

} // namespace QV::Brel::Core
