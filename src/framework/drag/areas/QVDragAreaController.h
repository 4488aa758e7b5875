#pragma once

#include <cfloat>
#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "framework/input/raycast/QVRaycaster.h"

namespace engine {
template <class T>
class Type;
}

namespace QVCommon {

class QVPlane;

/// Where a drag's finger ray meets the surface the object may move on, and that surface's normal there: a list of
/// colliders, with a bounded plane to fall back on. Part of its drag component's data.
class QVDragAreaController {
public:
    static void Describe(engine::Type<QVDragAreaController>& type);
    virtual ~QVDragAreaController() = default;

    // No point when the surface was missed; the normal always gets a value, zero when nothing answered.
    virtual std::optional<engine::Vector3> Raycast(const QVRay& ray, engine::Vector3& normal) = 0;
    virtual int CollidersCount() const = 0;

    engine::Ref<QVPlane> fallbackPlane;
    // When no collider is hit, the point on the fallback plane is the answer.
    bool dragOnPlane = false;
    // Several hits are ordered by distance rather than by collider order.
    bool preferClosest = true;
    float rayDistance = FLT_MAX;
    uint32_t rayMask = 0xFFFFFFFFu;
};

} // namespace QVCommon
