#include "framework/helpers/ColliderHelper.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"

namespace QVCommon {

engine::Vector3 ColliderHelper::GetRandomPosition(const engine::Collider2D& collider) {
    // The engine gives bounds of disabled colliders too, so none is switched on for the read.
    const engine::Rect bounds = collider.Bounds();
    const float x = engine::Random::Range(bounds.Min().x, bounds.Max().x);
    const float y = engine::Random::Range(bounds.Min().y, bounds.Max().y);
    return {x, y, 0.0f};
}

} // namespace QVCommon
