/*
 * Keeps a hinge's settings in the component and mirrors them into a joint of the 2D physics world
 * while the component is active. Enabling registers the component with Physics2D, which calls
 * Connect before each step, so a pin that has to wait for a body is tried again until both are
 * alive. A change of body or anchors drops the world's joint and builds a new one, while new
 * limits go straight to the live joint.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void HingeJoint2D::Describe(Type<HingeJoint2D>& type) {
    type.Base<Component>()
        .Requires<Rigidbody2D>()
        .Field("connectedBody", &HingeJoint2D::_connectedBody)
        .Field("anchor", &HingeJoint2D::_anchor)
        .Field("connectedAnchor", &HingeJoint2D::_connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &HingeJoint2D::_autoConfigureConnectedAnchor)
        .Field("enableCollision", &HingeJoint2D::_enableCollision)
        .Field("useLimits", &HingeJoint2D::_useLimits)
        .Field("lowerAngle", &HingeJoint2D::_lowerAngle)
        .Field("upperAngle", &HingeJoint2D::_upperAngle)
        .Field("useMotor", &HingeJoint2D::_useMotor)
        .Field("motorSpeed", &HingeJoint2D::_motorSpeed)
        .Field("maxMotorTorque", &HingeJoint2D::_maxMotorTorque);
}

void HingeJoint2D::SetConnectedBody(Ref<Rigidbody2D> body) {
    _connectedBody = body;
    Disconnect();
    if (IsActiveAndEnabled()) Connect();
}

void HingeJoint2D::SetLimits(bool useLimits, float lowerAngle, float upperAngle) {
    _useLimits = useLimits;
    _lowerAngle = lowerAngle;
    _upperAngle = upperAngle;
    // Without a live joint the stored fields are enough, since Connect copies them into the
    // description it builds.
    if (Physics2D::World().IsAlive(_joint))
        Physics2D::World().SetHingeLimits(_joint, useLimits, lowerAngle, upperAngle);
}

void HingeJoint2D::SetAnchors(Vector2 anchor, Vector2 connectedAnchor, bool autoConfigure) {
    _anchor = anchor;
    _connectedAnchor = connectedAnchor;
    _autoConfigureConnectedAnchor = autoConfigure;
    Disconnect();
    if (IsActiveAndEnabled()) Connect();
}

float HingeJoint2D::JointAngle() const {
    return Physics2D::World().IsAlive(_joint) ? Physics2D::World().GetHingeAngle(_joint) : 0.0f;
}

// Returns at once while the joint lives, so the call before each step never makes a second one.
// The other early returns leave _joint as it was, which lets the next step try again.
void HingeJoint2D::Connect() {
    PhysicsWorld2D& world = Physics2D::World();
    if (world.IsAlive(_joint)) return;
    auto own = GetComponent<Rigidbody2D>();
    if (!own || !world.IsAlive(own->Handle())) return;
    HingeDesc2D desc;
    desc.body = own->Handle();
    if (_connectedBody) {
        if (!world.IsAlive(_connectedBody->Handle())) return; // not made yet: pinned at a later step
        desc.connectedBody = _connectedBody->Handle();
    }
    desc.anchor = _anchor;
    desc.connectedAnchor = _connectedAnchor;
    desc.autoConfigureConnectedAnchor = _autoConfigureConnectedAnchor;
    desc.enableCollision = _enableCollision;
    desc.useLimits = _useLimits;
    desc.lowerAngle = _lowerAngle;
    desc.upperAngle = _upperAngle;
    desc.useMotor = _useMotor;
    desc.motorSpeed = _motorSpeed;
    desc.maxMotorTorque = _maxMotorTorque;
    _joint = world.CreateHinge(desc);
}

void HingeJoint2D::Disconnect() {
    Physics2D::World().DestroyJoint(_joint);
    // The empty handle has generation 0, which is never issued, so the next Connect sees no live
    // joint and goes on to make one.
    _joint = {};
}

void HingeJoint2D::OnEnable() {
    Physics2D::Register(*this);
    Connect();
}

void HingeJoint2D::OnDisable() {
    Disconnect();
    Physics2D::Unregister(*this);
}

void HingeJoint2D::OnDestroy() {
    Disconnect();
    Physics2D::Unregister(*this);
}

} // namespace engine

ENGINE_REGISTER(engine::HingeJoint2D)
