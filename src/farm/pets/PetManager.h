#pragma once

#include "engine/math/Vector.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace MyGame::Pets {

class PetManager;

/// The scene's pet area: a rectangle around the manager in which every pet of the pet table appears at a random
/// spot of its own stretch each time the scene loads, so that no pet hides another. Only a scene that holds one has
/// pets.
class PetManager
    : public JX::FromBrel::Utils::SingleBehaviour<PetManager, JX::FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<PetManager>& type);

    // x, y: the centre's offset from the manager; z, w: width and height.
    engine::Vector4 Bounds() const { return _bounds; }
    void SetBounds(engine::Vector4 bounds) { _bounds = bounds; }

    engine::Vector3 GetMinBounds() const;
    engine::Vector3 GetMaxBounds() const;
    // The rectangle cut into `count` strips from left to right: a spot in the middle quarter of strip `index`, at any
    // height; z is 0.
    engine::Vector3 GetRandomPositionInBounds(int index = 0, int count = 1) const;

private:
    engine::Vector4 _bounds;
};

} // namespace MyGame::Pets
