/*
 * Turns a rectangle held relative to the manager into world corners, then picks a random spot
 * inside one vertical strip of it. The corners are worked out from the current position on each
 * call, so the area moves with the manager.
 */
#include "farm/pets/PetManager.h"

#include <algorithm>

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

engine::Vector3 PetManager::GetRandomPositionInBounds(int index, int count) const {
    const engine::Vector3 min = GetMinBounds();
    const engine::Vector3 max = GetMaxBounds();
    count = std::max(count, 1);
    // Needs the corrected count: with a count of 0 clamp would get an upper limit below its lower
    // one.
    index = std::clamp(index, 0, count - 1);
    const float strip = (max.x - min.x) / static_cast<float>(count);
    // With min.x 0, width 8 and 4 strips, index 1 owns 2 to 4 and lands between 2.75 and 3.25.
    const float left = min.x + strip * (static_cast<float>(index) + 0.375f);
    return {engine::Random::Range(left, left + strip * 0.25f), engine::Random::Range(min.y, max.y), 0.0f};
}

} // namespace MyGame::Pets

ENGINE_REGISTER(MyGame::Pets::PetManager)
