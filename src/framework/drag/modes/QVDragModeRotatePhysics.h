#pragma once

#include "framework/drag/modes/QVDragModeMovePhysics.h"

namespace QVCommon {

/// Turns the drag's rigid body about the surface normal by its angular velocity, every physics step.
class QVDragModeRotatePhysics : public QVDragModeMovePhysics {
public:
    explicit QVDragModeRotatePhysics(QVDrag& drag);

    void QVFixedUpdate(std::optional<engine::Vector3> targetPosition,
                       std::optional<engine::Vector3> targetNormal) override;
    void StopDragging() override;

    std::optional<engine::Vector3> lastTargetPosition;
    std::optional<engine::Quaternion> targetRotation;
};

} // namespace QVCommon
