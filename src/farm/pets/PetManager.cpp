#include "farm/pets/PetManager.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"

namespace MyGame::Pets {

void PetManager::Describe(engine::Type<PetManager>& type) {
    type.Base<engine::Component>().Field("_bounds", &PetManager::_bounds);
}

engine::Vector3 PetManager::GetMinBounds() const {
    const engine::Vector3 at = GetTransform().Position();
    return {at.x + _bounds.x - _bounds.z / 2.0f, at.y + _bounds.y - _bounds.w / 2.0f, at.z};
}

engine::Vector3 PetManager::GetMaxBounds() const {
    const engine::Vector3 at = GetTransform().Position();
    return {at.x + _bounds.x + _bounds.z / 2.0f, at.y + _bounds.y + _bounds.w / 2.0f, at.z};
}

engine::Vector3 PetManager::GetRandomPositionInBounds() const {
    const engine::Vector3 min = GetMinBounds();
    const engine::Vector3 max = GetMaxBounds();
    return {engine::Random::Range(min.x, max.x), engine::Random::Range(min.y, max.y), 0.0f};
}

} // namespace MyGame::Pets

ENGINE_REGISTER(MyGame::Pets::PetManager)
