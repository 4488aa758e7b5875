#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

class Rigidbody2D;

/// Pins this entity's body to a connected body, or to the world, with optional angle limits and a motor.
class HingeJoint2D : public Component {
public:
    static void Describe(Type<HingeJoint2D>& type);

    void SetConnectedBody(Ref<Rigidbody2D> body);
    void SetLimits(bool useLimits, float lowerAngle, float upperAngle);
    // The pin in this body's space and in the connected one's; with `autoConfigure` the latter follows from where
    // the bodies are when they are pinned. Re-pins a joint that is already made.
    void SetAnchors(Vector2 anchor, Vector2 connectedAnchor, bool autoConfigure);
    // Degrees of this body relative to the connected one, from where they were pinned; 0 before the first step.
    float JointAngle() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    // Pins once both bodies exist; called before each step.
    void Connect();
    void Disconnect();

    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    bool _enableCollision = false;
    bool _useLimits = false;
    float _lowerAngle = 0.0f;
    float _upperAngle = 359.0f;
    bool _useMotor = false;
    float _motorSpeed = 0.0f;
    float _maxMotorTorque = 10000.0f;
    JointHandle2D _joint;
};

} // namespace engine
