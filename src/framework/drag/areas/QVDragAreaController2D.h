#pragma once

#include <vector>

#include "engine/physics/Physics2D.h"
#include "framework/drag/areas/QVDragAreaController.h"

namespace engine {
class Collider2D;
}

namespace QVCommon {

/// The drag surface of a 2D drag: the 2D colliders in `dragColliders`; a target on them always lies at depth 0.
class QVDragAreaController2D : public QVDragAreaController {
public:
    static void Describe(engine::Type<QVDragAreaController2D>& type);

    std::optional<engine::Vector3> Raycast(const QVRay& ray, engine::Vector3& normal) override;
    int CollidersCount() const override { return static_cast<int>(dragColliders.size()); }

    // No duplicate test.
    void AddDragCollider(engine::Collider2D* collider);
    // The first occurrence.
    void RemoveDragCollider(engine::Collider2D* collider);

    std::vector<engine::Ref<engine::Collider2D>> dragColliders;
    // Hits the cast considers at most, in the order the engine returns them.
    int maxRayHitCapacity = 10;

private:
    int IndexOf(const engine::Ref<engine::Collider2D>& collider) const;

    std::vector<engine::ColliderHit2D> _cachedRaycastHits;
    std::vector<engine::ColliderHit2D> _resultList;
};

} // namespace QVCommon
