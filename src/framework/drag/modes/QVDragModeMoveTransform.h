#pragma once

#include "framework/drag/modes/QVDragMode.h"

namespace QVCommon {

/// Moves the object's transform toward the target every frame, and turns it to the surface when asked.
class QVDragModeMoveTransform : public QVDragMode {
public:
    explicit QVDragModeMoveTransform(QVDrag& drag) : QVDragMode(drag, QVDragModeType::MoveTransform) {}

    bool HasQvUpdate() const override { return true; }
    void QVUpdate(std::optional<engine::Vector3> targetPosition, std::optional<engine::Vector3> targetNormal) override;
};

} // namespace QVCommon
