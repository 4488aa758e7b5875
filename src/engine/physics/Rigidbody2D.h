/*
 * Declares a component that stands for one body of the 2D world, and the names of two enumerations
 * for reflection. Settings are kept as members, so their getters answer without asking the world.
 * Velocity, pose and wakefulness are asked of the body through the handle.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

// The parameter has no name because its type alone selects the overload. The array's length is
// deduced, so a new enumerator left out here causes no compile error.
constexpr auto Describe(BodyType2D) {
    return std::array{EnumName<BodyType2D>{BodyType2D::Dynamic, "Dynamic"},
                      EnumName<BodyType2D>{BodyType2D::Kinematic, "Kinematic"},
                      EnumName<BodyType2D>{BodyType2D::Static, "Static"}};
}

constexpr auto Describe(ForceMode2D) {
    return std::array{EnumName<ForceMode2D>{ForceMode2D::Force, "Force"},
                      EnumName<ForceMode2D>{ForceMode2D::Impulse, "Impulse"}};
}

/// Moves its entity by the dynamics: a dynamic body writes its pose to the transform after each fixed step; the
/// other kinds follow the transform. Colliders on this entity and below ride on it.
class Rigidbody2D : public Component {
public:
    static void Describe(Type<Rigidbody2D>& type);

    BodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(BodyType2D type);
    // Also false for a static body, so it does not mean the opposite of dynamic.
    bool IsKinematic() const { return _bodyType == BodyType2D::Kinematic; }
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    // Stores a wish: the body is simulated when this is true and the component is active and
    // enabled.
    void SetSimulated(bool simulated);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const; // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    Vector2 Position() const;
    float Rotation() const; // degrees
    bool IsAwake() const;

    // Stays the same while the component is disabled, as the body is switched off and not
    // destroyed.
    BodyHandle2D Handle() const { return _handle; }

protected:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Call after a change to _simulated or to the enabled state, to bring the body into line.
    void Apply();

    BodyType2D _bodyType = BodyType2D::Dynamic;
    float _mass = 1.0f;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _simulated = true;
    BodyHandle2D _handle;
};

} // namespace engine
