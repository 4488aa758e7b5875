#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "framework/drag/QVDragModeType.h"

namespace QVCommon {

class QVDrag;

/// Turns the target point and surface normal that a drag computes from the finger into motion of the dragged object.
/// A drag holds one, made by its SetMode. Speeds are per second of `deltaTime`, the frame's or the physics step's;
/// at a time of 0 nothing moves.
class QVDragMode {
public:
    explicit QVDragMode(QVDrag& drag, QVDragModeType type) : drag(drag), dragModeType(type) {}
    virtual ~QVDragMode() = default;
    QVDragMode(const QVDragMode&) = delete;
    QVDragMode& operator=(const QVDragMode&) = delete;

    virtual bool HasQvUpdate() const { return false; }
    virtual bool HasQVFixedUpdate() const { return false; }
    virtual void QVUpdate(std::optional<engine::Vector3> /*targetPosition*/,
                          std::optional<engine::Vector3> /*targetNormal*/) {}
    virtual void QVFixedUpdate(std::optional<engine::Vector3> /*targetPosition*/,
                               std::optional<engine::Vector3> /*targetNormal*/) {}
    virtual void StartDragging() {}
    virtual void StopDragging() {}

    // The velocity that covers moveSpeed × 10 × deltaTime of the way to the target per update, and never more than all
    // of it.
    engine::Vector3 GetTargetVelocity(engine::Vector3 targetPosition, float deltaTime) const;
    // Radians per second that turn the object's forward axis a rotationSpeed share toward -targetNormal.
    engine::Vector3 GetTargetAngularVelocity(engine::Vector3 targetNormal, float deltaTime) const;
    // Radians per second that turn the object a moveSpeed share toward the rotation.
    engine::Vector3 GetTargetAngularVelocity(engine::Quaternion targetRotation, float deltaTime) const;

    QVDrag& drag;
    const QVDragModeType dragModeType;

private:
    engine::Vector3 AngularVelocityOf(engine::Quaternion delta, float share, float deltaTime) const;
};

/// Tracks touches and raises start and end, but never moves its object.
class QVDragModeIdle : public QVDragMode {
public:
    explicit QVDragModeIdle(QVDrag& drag) : QVDragMode(drag, QVDragModeType::Idle) {}
};

} // namespace QVCommon
