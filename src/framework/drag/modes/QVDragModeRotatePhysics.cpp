/*
 * Turns the drag's rigid body by angular velocity toward a rotation that grows with each sweep of
 * the finger's point. The choice of body and the handling of gravity are inherited, while the
 * linear steering is replaced.
 */
#include "framework/drag/modes/QVDragModeRotatePhysics.h"

#include "engine/core/Time.h"
#include "framework/drag/modes/QVDragModeRotate.h"

namespace QVCommon {

QVDragModeRotatePhysics::QVDragModeRotatePhysics(QVDrag& drag)
    : QVDragModeMovePhysics(drag, QVDragModeType::RotatePhysics) {
    if (engine::Rigidbody* body = rigidbody.Get()) body->SetMaxAngularVelocity(100.0f);
}

// This angular overload takes its share from moveSpeed; rotationSpeed has already scaled the sweep
// inside AccumulateTurn.
void QVDragModeRotatePhysics::QVFixedUpdate(std::optional<engine::Vector3> targetPosition,
                                            std::optional<engine::Vector3> targetNormal) {
    // Only a step that swept the finger's point steers the body; others leave it alone.
    if (detail::AccumulateTurn(drag, lastTargetPosition, targetPosition, targetNormal, targetRotation))
        SetAngularVelocity(GetTargetAngularVelocity(*targetRotation, engine::Time::FixedDeltaTime()));
    lastTargetPosition = targetPosition;
}

void QVDragModeRotatePhysics::StopDragging() {
    // This override replaces the inherited stop, so without this call gravity would stay off.
    Release();
    lastTargetPosition.reset();
    targetRotation.reset();
}

} // namespace QVCommon
