/*
 * Ties a component to a body in the shared 2D world that is made once in OnMade and kept until
 * OnDestroy. Enabling and disabling merely switch its simulation, so the handle stays the same
 * across them. Setters store the setting and pass it on when the body is alive. Velocity and pose
 * belong to the body, with a fallback for reading them when there is none.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    type.Base<Component>()
        .Field("bodyType", &Rigidbody2D::_bodyType)
        .Field("mass", &Rigidbody2D::_mass)
        .Field("gravityScale", &Rigidbody2D::_gravityScale)
        .Field("drag", &Rigidbody2D::_drag)
        .Field("angularDrag", &Rigidbody2D::_angularDrag)
        .Field("freezeRotation", &Rigidbody2D::_freezeRotation)
        .Field("simulated", &Rigidbody2D::_simulated);
}

namespace {
PhysicsWorld2D& World() {
    return Physics2D::World();
}
} // namespace

// Reads the settings from the members, so values set before this call reach the body through the
// descriptor.
void Rigidbody2D::OnMade() {
    BodyDesc2D desc;
    desc.type = _bodyType;
    desc.pose = {GetTransform().Position(), GetTransform().EulerAngles().z};
    desc.mass = _mass;
    desc.gravityScale = _gravityScale;
    desc.linearDrag = _drag;
    desc.angularDrag = _angularDrag;
    desc.freezeRotation = _freezeRotation;
    // The body starts switched off, and OnEnable turns it on through Apply. A component that is
    // not enabled thus has a body that takes no part.
    desc.simulated = false;
    _handle = World().CreateBody(desc);
    World().SetPoseSource(_handle, [this] {
        return BodyPose2D{GetTransform().Position(), GetTransform().EulerAngles().z};
    });
    // The plane's pose has no depth and a single angle, so z and the x and y angles are taken from
    // the transform. With the transform at z = 5, a pose at (2, 3) gives (2, 3, 5). Dropping this
    // would flatten depth and undo tilts at each write.
    World().SetPoseSink(_handle, [this](const BodyPose2D& pose) {
        Transform& transform = GetTransform();
        Vector3 angles = transform.EulerAngles();
        transform.SetPosition({pose.position.x, pose.position.y, transform.Position().z});
        transform.SetRotation(Quaternion::Euler(angles.x, angles.y, pose.rotation));
    });
}

void Rigidbody2D::OnEnable() {
    Apply();
}

void Rigidbody2D::OnDisable() {
    // Passes false directly instead of using Apply, so the result does not hang on what
    // IsActiveAndEnabled says during this call. _simulated keeps its value for the next OnEnable.
    if (World().IsAlive(_handle)) World().SetSimulated(_handle, false);
}

void Rigidbody2D::OnDestroy() {
    World().DestroyBody(_handle);
    _handle = {};
}

void Rigidbody2D::Apply() {
    if (!World().IsAlive(_handle)) return;
    // Both conditions must hold, so SetSimulated(true) on a disabled component is remembered and
    // takes effect once it is enabled.
    World().SetSimulated(_handle, _simulated && IsActiveAndEnabled());
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    _bodyType = type;
    if (World().IsAlive(_handle)) World().SetBodyType(_handle, type);
}

void Rigidbody2D::SetMass(float mass) {
    _mass = mass;
    if (World().IsAlive(_handle)) World().SetMass(_handle, mass);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (World().IsAlive(_handle)) World().SetGravityScale(_handle, scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (World().IsAlive(_handle)) World().SetFreezeRotation(_handle, freeze);
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag;
    // The world takes both drags in one call, so the other one is passed along unchanged:
    // SetDrag(0.5) on a default component sends 0.5 and 0.05.
    if (World().IsAlive(_handle)) World().SetDrag(_handle, _drag, _angularDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (World().IsAlive(_handle)) World().SetDrag(_handle, _drag, _angularDrag);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    Apply();
}

Vector2 Rigidbody2D::Velocity() const {
    // Velocity has no copy in the component, so without a body it reads as zero and SetVelocity
    // has no effect.
    return World().IsAlive(_handle) ? World().GetVelocity(_handle) : Vector2::Zero();
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (World().IsAlive(_handle)) World().SetVelocity(_handle, velocity);
}

float Rigidbody2D::AngularVelocity() const {
    return World().IsAlive(_handle) ? World().GetAngularVelocity(_handle) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (World().IsAlive(_handle)) World().SetAngularVelocity(_handle, degreesPerSecond);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (World().IsAlive(_handle)) World().AddForce(_handle, force, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (World().IsAlive(_handle)) World().AddForceAtPosition(_handle, force, position, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (World().IsAlive(_handle)) World().AddTorque(_handle, torque, mode);
}

Vector2 Rigidbody2D::Position() const {
    // Falls back to the transform when there is no body, dropping its z.
    return World().IsAlive(_handle) ? World().GetPose(_handle).position : Vector2(GetTransform().Position());
}

float Rigidbody2D::Rotation() const {
    return World().IsAlive(_handle) ? World().GetPose(_handle).rotation : GetTransform().EulerAngles().z;
}

bool Rigidbody2D::IsAwake() const {
    return World().IsAlive(_handle) && World().IsAwake(_handle);
}

} // namespace engine

ENGINE_REGISTER(engine::Rigidbody2D)
