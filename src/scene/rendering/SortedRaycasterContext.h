#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace QV::Brel::Core {

/// A mask, a point and the results of a sorted cast there, for the scene's graphs.
class SortedRaycasterContext : public engine::Component {
public:
    static void Describe(engine::Type<SortedRaycasterContext>& type);

    int Mask() const { return _mask; }
    void SetRaycastPoint(engine::Ref<engine::Transform> point) { _raycastPoint = std::move(point); }
    // The world position of the point's object; the origin without one.
    engine::Vector3 RaycastPoint() const;
    // Casts at the point with the mask, front first, into the two result lists.
    bool Raycast();
    void Clear();

    std::vector<engine::Ref<engine::Component>> Results;
    std::vector<engine::ColliderHit2D> ResultHits;

private:
    int _mask = -1;
    engine::Ref<engine::Transform> _raycastPoint;
};

} // namespace QV::Brel::Core
