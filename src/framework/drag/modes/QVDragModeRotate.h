#pragma once

#include "framework/drag/modes/QVDragMode.h"

namespace QVCommon {

/// Turns the object's transform about the surface normal as far as the finger's point swept around it.
class QVDragModeRotate : public QVDragMode {
public:
    explicit QVDragModeRotate(QVDrag& drag) : QVDragMode(drag, QVDragModeType::RotateTransform) {}

    bool HasQvUpdate() const override { return true; }
    void QVUpdate(std::optional<engine::Vector3> targetPosition, std::optional<engine::Vector3> targetNormal) override;
    // The next drag starts from the object's rotation at that time.
    void StopDragging() override;

    std::optional<engine::Vector3> lastTargetPosition;
    std::optional<engine::Quaternion> targetRotation;
};

namespace detail {
// Adds the sweep from the last point to the target to the target rotation; true when it could.
bool AccumulateTurn(const QVDrag& drag, const std::optional<engine::Vector3>& lastTargetPosition,
                    const std::optional<engine::Vector3>& targetPosition,
                    const std::optional<engine::Vector3>& targetNormal,
                    std::optional<engine::Quaternion>& targetRotation);
} // namespace detail

} // namespace QVCommon
