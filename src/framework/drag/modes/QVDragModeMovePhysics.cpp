/*
 * Steers a rigid body toward the drag's target by writing its velocity in each physics step,
 * leaving the movement itself to the physics engine. The constructor picks the 3D or the 2D body
 * from the drag's type, and the later calls branch on whichever reference is set. StartDragging
 * saves the gravity setting that Release writes back, so a stop has to follow a start.
 */
#include "framework/drag/modes/QVDragModeMovePhysics.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/drag/QVDrag2D.h"
#include "framework/drag/QVDrag3D.h"

namespace QVCommon {

namespace {
// Rescaled to the cap when longer, its direction kept; left as it is otherwise.
engine::Vector3 Cap(engine::Vector3 v, float cap) {
    float length = v.Magnitude();
    // A length of 10 under a cap of 4 is scaled by 0.4. The zero test matters for a negative cap,
    // where a zero vector would otherwise lead to a division by 0.
    return length > cap && length > 0.0f ? v * (cap / length) : v;
}
} // namespace

QVDragModeMovePhysics::QVDragModeMovePhysics(QVDrag& drag) : QVDragModeMovePhysics(drag, QVDragModeType::MovePhysics) {}

// The casts look at the drag's dynamic type, so the drag must be past its base class's constructor
// when a mode is made for it. A drag of neither kind sets neither reference.
QVDragModeMovePhysics::QVDragModeMovePhysics(QVDrag& drag, QVDragModeType type) : QVDragMode(drag, type) {
    if (auto* drag3D = dynamic_cast<QVDrag3D*>(&drag))
        rigidbody = drag3D->MyRigidbody();
    else if (auto* drag2D = dynamic_cast<QVDrag2D*>(&drag))
        rigidbody2D = drag2D->MyRigidbody();
}

void QVDragModeMovePhysics::StartDragging() {
    if (engine::Rigidbody* body = rigidbody.Get()) {
        // Read before it is switched off. A second start without a stop between would save the
        // switched-off state and lose the body's own setting.
        gravityActivatedBeforeDrag = body->UseGravity();
        body->SetUseGravity(false);
    } else if (engine::Rigidbody2D* body2D = rigidbody2D.Get()) {
        gravityScaleBeforeDrag = body2D->GravityScale();
        body2D->SetGravityScale(0.0f);
    }
}

void QVDragModeMovePhysics::QVFixedUpdate(std::optional<engine::Vector3> targetPosition,
                                          std::optional<engine::Vector3> targetNormal) {
    // Inside a physics step the step's length is the frame time.
    float deltaTime = engine::Time::FixedDeltaTime();
    // Without a target the velocity is not written, so the body keeps the one it has.
    if (targetPosition) {
        engine::Vector3 velocity = GetTargetVelocity(*targetPosition, deltaTime);
        if (engine::Rigidbody* body = rigidbody.Get())
            body->SetVelocity(velocity);
        else if (engine::Rigidbody2D* body2D = rigidbody2D.Get())
            body2D->SetVelocity({velocity.x, velocity.y});
    }
    if (drag.Settings().alignWithSurfaceNormals && targetNormal)
        SetAngularVelocity(GetTargetAngularVelocity(*targetNormal, deltaTime));
}

// A 2D body turns about z alone, so x and y are dropped for it.
void QVDragModeMovePhysics::SetAngularVelocity(engine::Vector3 radiansPerSecond) {
    if (engine::Rigidbody* body = rigidbody.Get())
        body->SetAngularVelocity(radiansPerSecond);
    else if (engine::Rigidbody2D* body2D = rigidbody2D.Get())
        body2D->SetAngularVelocity(radiansPerSecond.z);
}

void QVDragModeMovePhysics::StopDragging() {
    Release();
}

// Steering can leave the body very fast: 2 units to cover in a step of 0.02 s allow up to 100
// units per second. The caps keep that from carrying over into a throw.
void QVDragModeMovePhysics::Release() {
    const QVDragSettings& settings = drag.Settings();
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetVelocity(Cap(body->Velocity(), settings.maxReleaseSpeed));
        body->SetAngularVelocity(Cap(body->AngularVelocity(), settings.maxReleaseAngularSpeed));
        body->SetUseGravity(gravityActivatedBeforeDrag);
    } else if (engine::Rigidbody2D* body2D = rigidbody2D.Get()) {
        engine::Vector2 velocity = body2D->Velocity();
        float speed = velocity.Magnitude();
        if (speed > settings.maxReleaseSpeed) velocity = velocity * (settings.maxReleaseSpeed / speed);
        body2D->SetVelocity(velocity);
        // The 2D spin is a signed number, so it is bounded on both sides. std::clamp needs its
        // lower bound not above the upper one, so the setting must not be negative.
        body2D->SetAngularVelocity(
            std::clamp(body2D->AngularVelocity(), -settings.maxReleaseAngularSpeed, settings.maxReleaseAngularSpeed));
        body2D->SetGravityScale(gravityScaleBeforeDrag);
    }
}

} // namespace QVCommon
