/*
 * Ties a component to a body in the shared 3D world that exists from OnEnable to OnDisable. The
 * members hold the settings at all times, and the setters write both the member and the live body.
 * Velocities change in the body, so they are read from there and copied back before it is
 * destroyed. The pose travels through two callbacks, one reading the transform and one writing it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

// Binds the data members and not the setters, so a value written through this table reaches a body
// at the next OnEnable. Velocities are not listed.
void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Base<Component>()
        .Field("mass", &Rigidbody::_mass)
        .Field("drag", &Rigidbody::_drag)
        .Field("angularDrag", &Rigidbody::_angularDrag)
        .Field("maxAngularVelocity", &Rigidbody::_maxAngularVelocity)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Field("isKinematic", &Rigidbody::_isKinematic);
}

// Gives null while there is no live body. The pointer leads into the world's storage, so fetch it
// afresh for each use.
BodyDesc3D* Rigidbody::Body() const {
    return Physics::World().IsAlive(_handle) ? &Physics::World().Body(_handle) : nullptr;
}

void Rigidbody::OnEnable() {
    PhysicsWorld3D& world = Physics::World();
    BodyDesc3D desc;
    desc.pose = {GetTransform().Position(), GetTransform().Rotation()};
    // Resumes the velocity saved by OnDisable: a body switched off at (3, 0, 0) starts again at
    // (3, 0, 0).
    desc.velocity = _velocity;
    desc.angularVelocity = _angularVelocity;
    desc.mass = _mass;
    desc.drag = _drag;
    desc.angularDrag = _angularDrag;
    desc.maxAngularVelocity = _maxAngularVelocity;
    desc.useGravity = _useGravity;
    desc.isKinematic = _isKinematic;
    _handle = world.CreateBody(desc);
    // Both callbacks capture this, so the body must be destroyed before the component goes away.
    world.SetPoseSource(_handle, [this] { return BodyPose3D{GetTransform().Position(), GetTransform().Rotation()}; });
    world.SetPoseSink(_handle, [this](const BodyPose3D& pose) {
        GetTransform().SetPosition(pose.position);
        GetTransform().SetRotation(pose.rotation);
    });
}

void Rigidbody::OnDisable() {
    // Velocities must be copied out before DestroyBody. Force and torque gathered since the last
    // step are not kept.
    if (BodyDesc3D* body = Body()) {
        _velocity = body->velocity;
        _angularVelocity = body->angularVelocity;
    }
    Physics::World().DestroyBody(_handle);
    _handle = {};
}

void Rigidbody::OnDestroy() {
    // After OnDisable the handle is already empty, so this call can receive an empty one.
    Physics::World().DestroyBody(_handle);
    _handle = {};
}

Vector3 Rigidbody::Velocity() const {
    BodyDesc3D* body = Body();
    // While a body lives, the member may lag behind it, since steps change the body alone.
    return body ? body->velocity : _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    if (BodyDesc3D* body = Body()) body->velocity = velocity;
}

Vector3 Rigidbody::AngularVelocity() const {
    BodyDesc3D* body = Body();
    return body ? body->angularVelocity : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    _angularVelocity = velocity;
    if (BodyDesc3D* body = Body()) body->angularVelocity = velocity;
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (BodyDesc3D* body = Body()) body->useGravity = useGravity;
}

void Rigidbody::SetKinematic(bool kinematic) {
    _isKinematic = kinematic;
    if (BodyDesc3D* body = Body()) body->isKinematic = kinematic;
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    if (BodyDesc3D* body = Body()) body->mass = mass;
}

void Rigidbody::SetMaxAngularVelocity(float velocity) {
    _maxAngularVelocity = velocity;
    if (BodyDesc3D* body = Body()) body->maxAngularVelocity = velocity;
}

void Rigidbody::AddForce(Vector3 force, ForceMode3D mode) {
    // Without a live body the force is dropped, not stored for later.
    if (Body()) Physics::World().AddForce(_handle, force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode3D mode) {
    if (Body()) Physics::World().AddTorque(_handle, torque, mode);
}

} // namespace engine

ENGINE_REGISTER(engine::Rigidbody)
