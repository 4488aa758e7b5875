#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/drag/modes/QVDragMode.h"

namespace QVCommon {

/// Moves the drag's rigid body by setting its velocity every physics step, with its gravity taken away while the drag
/// lasts and its speeds capped when it is let go.
class QVDragModeMovePhysics : public QVDragMode {
public:
    explicit QVDragModeMovePhysics(QVDrag& drag);

    bool HasQVFixedUpdate() const override { return true; }
    void QVFixedUpdate(std::optional<engine::Vector3> targetPosition,
                       std::optional<engine::Vector3> targetNormal) override;
    void StartDragging() override;
    void StopDragging() override;

    // Exactly one is set, by the drag's kind.
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    bool gravityActivatedBeforeDrag = false;
    float gravityScaleBeforeDrag = 0.0f;

protected:
    QVDragModeMovePhysics(QVDrag& drag, QVDragModeType type);
    // Gives the body's gravity back and caps what it carries away.
    void Release();
    void SetAngularVelocity(engine::Vector3 radiansPerSecond);
};

} // namespace QVCommon
