#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "framework/input/raycast/QVRaycaster.h"

namespace QVCommon {

/// An infinite plane: unit normal and distance from the origin along it (normal · point + distance = 0 on it).
struct Plane {
    engine::Vector3 normal;
    float distance = 0.0f;
};

/// A bounded rectangle that drags fall back on: centred on its entity, `width` along local x and `height` along local
/// y, facing along local forward. Sizes are local units, so the entity's scale enlarges them.
class QVPlane : public engine::Component {
public:
    static void Describe(engine::Type<QVPlane>& type);

    // The plane, rebuilt first when the entity moved, turned or was resized.
    QVCommon::Plane Plane();
    // Where the ray meets the plane, clamped into the rectangle; a ray along the plane gives its own origin.
    engine::Vector3 Raycast(const QVRay& ray);
    // The point with its local x and y clamped into the rectangle; local z stays.
    engine::Vector3 ClampToPlane(engine::Vector3 hitPoint) const;

    bool alwaysDrawGizmos = false;
    engine::Color gizmosColor = {1.0f, 0.0f, 1.0f, 1.0f};
    float width = 20.0f;
    float height = 20.0f;

private:
    void TryToRefresh();

    QVCommon::Plane _plane;
    engine::Vector3 _lastCenterPosition;
    // Zero, not the identity, so that the first query always builds the plane.
    engine::Quaternion _lastCenterRotation{0.0f, 0.0f, 0.0f, 0.0f};
    float _lastWidth = 0.0f;
    float _lastHeight = 0.0f;
};

} // namespace QVCommon
