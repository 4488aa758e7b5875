/*
 * Turns a ray into a point on a rectangle that is centred on the entity and faces along its
 * forward axis. The plane equation is cached, so both public reads refresh it before use.
 */
#include "framework/drag/areas/QVPlane.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace QVCommon {

using engine::Vector3;

void QVPlane::Describe(engine::Type<QVPlane>& type) {
    type.Field("alwaysDrawGizmos", &QVPlane::alwaysDrawGizmos)
        .Field("gizmosColor", &QVPlane::gizmosColor)
        .Field("width", &QVPlane::width)
        .Field("height", &QVPlane::height);
}

Plane QVPlane::Plane() {
    TryToRefresh();
    return _plane;
}

void QVPlane::TryToRefresh() {
    engine::Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    engine::Quaternion rotation = transform.Rotation();
    bool moved = (position - _lastCenterPosition).SqrMagnitude() >= 1e-10f;
    // For unit quaternions this limit is a turn of about 0.16 degrees. Smaller turns add up,
    // because the stored rotation changes only on a refresh.
    bool turned = engine::Quaternion::Dot(rotation, _lastCenterRotation) <= 0.999999f;
    bool resized = width != _lastWidth || height != _lastHeight;
    if (!moved && !turned && !resized) return;
    _lastCenterPosition = position;
    _lastCenterRotation = rotation;
    _lastWidth = width;
    _lastHeight = height;
    Vector3 forward = transform.Forward();
    float length = forward.Magnitude();
    _plane.normal = length > 1e-5f ? forward / length : Vector3::Zero();
    // Points p on the plane satisfy dot(normal, p) + distance = 0: facing (0, 0, 1) at z 5,
    // distance is -5, and a ray from the world origin along z enters at 5.
    _plane.distance = -Vector3::Dot(_plane.normal, position);
}

Vector3 QVPlane::Raycast(const QVRay& ray) {
    TryToRefresh();
    float along = Vector3::Dot(ray.direction, _plane.normal);
    float enter = 0.0f;
    // A ray parallel to the plane keeps enter at 0, so its own origin goes to the clamp.
    if (!engine::Mathf::Approximately(along, 0.0f))
        enter = (-Vector3::Dot(ray.origin, _plane.normal) - _plane.distance) / along;
    // A plane behind the ray's origin still gives its point.
    return ClampToPlane(ray.origin + ray.direction * enter);
}

Vector3 QVPlane::ClampToPlane(Vector3 hitPoint) const {
    engine::Transform& transform = GetTransform();
    Vector3 local = transform.InverseTransformPoint(hitPoint);
    // Clamping in local space lets the rectangle follow the entity's rotation and scale: a width
    // of 4 allows local x from -2 to 2.
    local.x = std::clamp(local.x, -width / 2.0f, width / 2.0f);
    local.y = std::clamp(local.y, -height / 2.0f, height / 2.0f);
    return transform.TransformPoint(local);
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVPlane)
