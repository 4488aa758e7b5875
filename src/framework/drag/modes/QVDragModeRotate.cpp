/*
 * Adds up the angle that the finger's point sweeps around the object and eases the transform
 * toward the resulting rotation. AccumulateTurn keeps no state of its own: the caller hands in its
 * last point and its target rotation, which lets the physics mode share it. A sweep needs two
 * points, so the first update of a drag just records one.
 */
#include "framework/drag/modes/QVDragModeRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/drag/QVDrag.h"
#include "framework/helpers/Vector3Extension.h"
#include "framework/helpers/Vector3Helper.h"

namespace QVCommon {

namespace detail {
bool AccumulateTurn(const QVDrag& drag, const std::optional<engine::Vector3>& lastTargetPosition,
                    const std::optional<engine::Vector3>& targetPosition,
                    const std::optional<engine::Vector3>& targetNormal,
                    std::optional<engine::Quaternion>& targetRotation) {
    if (!lastTargetPosition || !targetPosition || !targetNormal) return false;
    engine::Transform& transform = drag.MyTransform();
    engine::Vector3 centre = transform.Position();
    float angle = Vector3Helper::GetAngleInPlane(*lastTargetPosition - centre, *targetPosition - centre, *targetNormal);
    // Seeded from the object once per drag. Later sweeps build on the target rather than on the
    // lagging transform, so easing loses none of the turn.
    if (!targetRotation) targetRotation = transform.Rotation();
    // A sweep of 30 with a rotationSpeed of 0.5 about the normal (0, 0, 1) adds Euler angles (0,
    // 0, 15).
    targetRotation = *targetRotation * engine::Quaternion::Euler(NormalizedOrZero(*targetNormal) *
                                                                 (angle * drag.Settings().rotationSpeed));
    return true;
}
} // namespace detail

void QVDragModeRotate::QVUpdate(std::optional<engine::Vector3> targetPosition,
                                std::optional<engine::Vector3> targetNormal) {
    if (detail::AccumulateTurn(drag, lastTargetPosition, targetPosition, targetNormal, targetRotation)) {
        engine::Transform& transform = drag.MyTransform();
        float share = drag.Settings().moveSpeed * engine::Time::DeltaTime() * QVDragSettings::constSpeedMultiplier;
        transform.SetRotation(engine::Quaternion::Lerp(transform.Rotation(), *targetRotation, share));
    }
    // Stored even when empty, so that after a gap in the targets the sweep starts again from the
    // next point instead of jumping across the gap.
    lastTargetPosition = targetPosition;
}

// A last point left in place would make the next drag's first sweep start where this one ended.
void QVDragModeRotate::StopDragging() {
    lastTargetPosition.reset();
    targetRotation.reset();
}

} // namespace QVCommon
