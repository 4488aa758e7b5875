#pragma once

#include <vector>

#include "engine/physics/Physics.h"
#include "framework/drag/areas/QVDragAreaController.h"

namespace engine {
class Collider;
}

namespace QVCommon {

/// The drag surface of a 3D drag: its colliders, each cast on its own. With the finger off all of them, the surface
/// of a collider reached from the fallback plane's point answers instead.
class QVDragAreaController3D : public QVDragAreaController {
public:
    static void Describe(engine::Type<QVDragAreaController3D>& type);

    std::optional<engine::Vector3> Raycast(const QVRay& ray, engine::Vector3& normal) override;
    int CollidersCount() const override { return static_cast<int>(colliders.size()); }

    std::vector<engine::Ref<engine::Collider>> colliders;

private:
    std::optional<engine::ColliderHit> _cachedRaycastHit;
    std::vector<engine::ColliderHit> _resultList;
};

} // namespace QVCommon
