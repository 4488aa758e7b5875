#include "framework/drag/modes/QVDragModeRotatePhysics.h"

#include "engine/core/Time.h"
#include "framework/drag/modes/QVDragModeRotate.h"

namespace QVCommon {

QVDragModeRotatePhysics::QVDragModeRotatePhysics(QVDrag& drag)
    : QVDragModeMovePhysics(drag, QVDragModeType::RotatePhysics) {
    if (engine::Rigidbody* body = rigidbody.Get()) body->SetMaxAngularVelocity(100.0f);
}

void QVDragModeRotatePhysics::QVFixedUpdate(std::optional<engine::Vector3> targetPosition,
                                            std::optional<engine::Vector3> targetNormal) {
    detail::AccumulateTurn(drag, lastTargetPosition, targetPosition, targetNormal, targetRotation);
    // Before the first sweep there is no rotation to reach, and the body keeps what it has.
    if (targetRotation) SetAngularVelocity(GetTargetAngularVelocity(*targetRotation, engine::Time::FixedDeltaTime()));
    lastTargetPosition = targetPosition;
}

void QVDragModeRotatePhysics::StopDragging() {
    Release();
    lastTargetPosition.reset();
    targetRotation.reset();
}

} // namespace QVCommon
