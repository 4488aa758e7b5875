/*
 * Applies the base class's velocities directly to the object's transform, as a displacement and a
 * turn over the frame's time.
 */
#include "framework/drag/modes/QVDragModeMoveTransform.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/drag/QVDrag.h"

namespace QVCommon {

void QVDragModeMoveTransform::QVUpdate(std::optional<engine::Vector3> targetPosition,
                                       std::optional<engine::Vector3> targetNormal) {
    float deltaTime = engine::Time::DeltaTime();
    engine::Transform& transform = drag.MyTransform();
    // The velocity was capped for this same frame time, so multiplying by it cannot carry the
    // object past the target.
    if (targetPosition)
        transform.SetPosition(transform.Position() + GetTargetVelocity(*targetPosition, deltaTime) * deltaTime);
    if (drag.Settings().alignWithSurfaceNormals && targetNormal) {
        engine::Vector3 angular = GetTargetAngularVelocity(*targetNormal, deltaTime);
        // Euler takes degrees, hence the conversion. Multiplying on the right applies the turn in
        // local axes, the frame in which the base class measured it.
        transform.SetRotation(transform.Rotation() *
                              engine::Quaternion::Euler(angular * (engine::Mathf::Rad2Deg * deltaTime)));
    }
}

} // namespace QVCommon
