#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld3D.h"

namespace engine {

/// Moves its entity in space by its velocities and gravity, one fixed step at a time; it meets nothing.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const; // radians per second
    void SetAngularVelocity(Vector3 velocity);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float velocity);
    void AddForce(Vector3 force, ForceMode3D mode = ForceMode3D::Force);
    void AddTorque(Vector3 torque, ForceMode3D mode = ForceMode3D::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    BodyDesc3D* Body() const;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _maxAngularVelocity = 7.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    Vector3 _velocity; // kept while the body is away
    Vector3 _angularVelocity;
    BodyHandle3D _handle;
};

} // namespace engine
