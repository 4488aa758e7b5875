/*
 * Answers a finger ray with a point and normal on the listed 2D colliders. One cast through the
 * physics world yields the hits, a capped number is kept, those on unlisted colliders are dropped
 * and the rest are sorted to pick the first. The two hit lists are members, so their storage is
 * reused from cast to cast.
 */
#include "framework/drag/areas/QVDragAreaController2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/reflect/Type.h"
#include "framework/drag/areas/QVPlane.h"

namespace QVCommon {

using engine::ColliderHit2D;
using engine::Vector3;

namespace {
// Stable and safe whatever the keys: equal keys keep their order.
template <class Key>
void SortBy(std::vector<ColliderHit2D>& hits, Key key) {
    // An insertion sort that swaps only on a strictly smaller key: distances 3, 1, 1 become 1, 1,
    // 3 with the two ones in their old order.
    for (size_t i = 1; i < hits.size(); ++i)
        for (size_t j = i; j > 0 && key(hits[j]) < key(hits[j - 1]); --j)
            std::swap(hits[j], hits[j - 1]);
}
} // namespace

void QVDragAreaController2D::Describe(engine::Type<QVDragAreaController2D>& type) {
    type.Base<QVDragAreaController>()
        .Field("dragColliders", &QVDragAreaController2D::dragColliders)
        .Field("maxRayHitCapacity", &QVDragAreaController2D::maxRayHitCapacity);
}

void QVDragAreaController2D::AddDragCollider(engine::Collider2D* collider) {
    dragColliders.emplace_back(collider);
}

void QVDragAreaController2D::RemoveDragCollider(engine::Collider2D* collider) {
    auto found = std::find(dragColliders.begin(), dragColliders.end(), engine::Ref<engine::Collider2D>(collider));
    if (found != dragColliders.end()) dragColliders.erase(found);
}

int QVDragAreaController2D::IndexOf(const engine::Ref<engine::Collider2D>& collider) const {
    auto found = std::find(dragColliders.begin(), dragColliders.end(), collider);
    return found == dragColliders.end() ? -1 : static_cast<int>(found - dragColliders.begin());
}

std::optional<Vector3> QVDragAreaController2D::Raycast(const QVRay& ray, Vector3& normal) {
    _resultList.clear();
    if (_resultList.capacity() < dragColliders.size()) _resultList.reserve(dragColliders.size());
    // The buffer only grows; after the capacity is lowered, the count below does the limiting. A
    // negative capacity counts as 0.
    if (static_cast<int>(_cachedRaycastHits.size()) < maxRayHitCapacity)
        _cachedRaycastHits.resize(static_cast<size_t>(std::max(maxRayHitCapacity, 0)));

    std::vector<ColliderHit2D> hits =
        engine::Physics2D::RaycastAll({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, rayDistance,
                                      engine::QueryFilter2D::Layers(rayMask));
    // The cap comes before the filter: with a capacity of 10, a listed collider that is eleventh
    // among the hits is not considered.
    size_t count = std::min(hits.size(), static_cast<size_t>(std::max(maxRayHitCapacity, 0)));
    std::copy_n(hits.begin(), count, _cachedRaycastHits.begin());
    for (size_t i = 0; i < count; ++i)
        if (IndexOf(_cachedRaycastHits[i].collider) >= 0) _resultList.push_back(_cachedRaycastHits[i]);

    if (!_resultList.empty()) {
        if (preferClosest)
            SortBy(_resultList, [](const ColliderHit2D& hit) { return hit.distance; });
        else
            SortBy(_resultList, [this](const ColliderHit2D& hit) { return IndexOf(hit.collider); });
        const ColliderHit2D& first = _resultList.front();
        normal = {first.normal.x, first.normal.y, 0.0f};
        return Vector3{first.point.x, first.point.y, 0.0f};
    }
    // Unlike a collider hit, this point keeps the depth it has on the plane.
    if (dragOnPlane && fallbackPlane) {
        normal = fallbackPlane->Plane().normal;
        return fallbackPlane->Raycast(ray);
    }
    normal = Vector3::Zero();
    return std::nullopt;
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVDragAreaController2D)
