#pragma once

#include "engine/math/Vector.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace MyGame::Pets {

class PetManager;

/// The scene's pet area: a rectangle around the manager in which every pet of the pet table appears at a random
/// spot each time the scene loads. Only a scene that holds one has pets.
class PetManager
    : public JX::FromBrel::Utils::SingleBehaviour<PetManager, JX::FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<PetManager>& type);

    // x, y: the centre's offset from the manager; z, w: width and height.
    engine::Vector4 Bounds() const { return _bounds; }
    void SetBounds(engine::Vector4 bounds) { _bounds = bounds; }

    engine::Vector3 GetMinBounds() const;
    engine::Vector3 GetMaxBounds() const;
    // Both ends included; z is 0.
    engine::Vector3 GetRandomPositionInBounds() const;

private:
    engine::Vector4 _bounds;
};

} // namespace MyGame::Pets
