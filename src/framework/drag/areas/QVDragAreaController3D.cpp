/*
 * Finds the drag point on the listed 3D colliders in up to two passes. The finger ray is cast at
 * each collider first; if it misses them all, new rays start from its point on the fallback plane
 * and aim at each collider's position. When these miss too, the plane's point itself is the answer
 * if dragOnPlane is set.
 */
#include "framework/drag/areas/QVDragAreaController3D.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "framework/drag/areas/QVPlane.h"

namespace QVCommon {

using engine::ColliderHit;
using engine::Vector3;

void QVDragAreaController3D::Describe(engine::Type<QVDragAreaController3D>& type) {
    type.Base<QVDragAreaController>().Field("colliders", &QVDragAreaController3D::colliders);
}

std::optional<Vector3> QVDragAreaController3D::Raycast(const QVRay& ray, Vector3& normal) {
    _resultList.clear();
    if (_resultList.capacity() < colliders.size()) _resultList.reserve(colliders.size());
    for (const auto& ref : colliders) {
        engine::Collider* collider = ref.Get();
        if (!collider) continue;
        _cachedRaycastHit = collider->Raycast(ray.origin, ray.direction, rayDistance);
        if (_cachedRaycastHit) _resultList.push_back(*_cachedRaycastHit);
    }
    if (_resultList.empty()) {
        if (!fallbackPlane) {
            normal = Vector3::Zero();
            return std::nullopt;
        }
        Vector3 onPlane = fallbackPlane->Raycast(ray);
        for (const auto& ref : colliders) {
            engine::Collider* collider = ref.Get();
            if (!collider) continue;
            Vector3 toward = collider->GetTransform().Position() - onPlane;
            float length = toward.Magnitude();
            // An offset of (3, 0, 4) has length 5 and gives the direction (0.6, 0, 0.8). A
            // collider positioned almost exactly at the plane's point gets a zero direction, which
            // avoids dividing by nearly nothing.
            Vector3 direction = length > 0.00001f ? toward / length : Vector3::Zero();
            _cachedRaycastHit = collider->Raycast(onPlane, direction, rayDistance);
            if (_cachedRaycastHit) _resultList.push_back(*_cachedRaycastHit);
        }
        if (_resultList.empty()) {
            if (dragOnPlane) {
                normal = fallbackPlane->Plane().normal;
                return onPlane;
            }
            normal = Vector3::Zero();
            return std::nullopt;
        }
    }
    // Otherwise the hits stay in collider order. After the second pass the distances run from the
    // plane's point, not from the finger ray's origin.
    if (preferClosest)
        for (size_t i = 1; i < _resultList.size(); ++i)
            for (size_t j = i; j > 0 && _resultList[j].distance < _resultList[j - 1].distance; --j)
                std::swap(_resultList[j], _resultList[j - 1]);
    normal = _resultList.front().normal;
    return _resultList.front().point;
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVDragAreaController3D)
