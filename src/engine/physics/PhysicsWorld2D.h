#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/physics/BroadPhase2D.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/QueryFilter2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/WorldShape2D.h"

namespace engine {

/// One collider met by a ray.
struct RaycastHit2D {
    ColliderHandle2D collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f; // distance over the cast's length
};

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

/// What makes a collider: its shape and how it takes part.
struct ColliderDesc2D {
    Shape2D shape = BoxShape2D{};
    Matrix4x4 transform;
    uint32_t layer = 0; // 0..31
    bool isTrigger = false;
    bool enabled = true;
    BodyHandle2D body; // none: a fixed collider
    float density = 1.0f;
    float friction = 0.4f;
    float bounciness = 0.0f;
    uint64_t userData = 0;
};

/// Where a body stands in the plane.
struct BodyPose2D {
    Vector2 position;
    float rotation = 0.0f; // degrees, counter-clockwise
    friend bool operator==(const BodyPose2D&, const BodyPose2D&) = default;
};

/// A rigid body; with no collider it still moves, with a mass of its own.
struct BodyDesc2D {
    BodyType2D type = BodyType2D::Dynamic;
    BodyPose2D pose;
    float mass = 1.0f; // spread over the colliders by their areas
    float gravityScale = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool simulated = true;
    uint64_t userData = 0;
};

/// A pin between a body and a connected body (or the world), with optional angle limits and motor.
struct HingeDesc2D {
    BodyHandle2D body;
    BodyHandle2D connectedBody; // none: pinned to the world
    Vector2 anchor;             // in the body's frame
    Vector2 connectedAnchor;    // in the connected body's frame, or the world's
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    bool useLimits = false;
    float lowerAngle = 0.0f; // degrees of the body relative to the connected body, from where they started
    float upperAngle = 0.0f;
    bool useMotor = false;
    float motorSpeed = 0.0f; // degrees per second
    float maxMotorTorque = 10000.0f;
};

enum class ContactPhase2D { Enter, Stay, Exit };

/// A touch between two colliders, queued during a step and handed over after it. The normal points from `collider`
/// to `other`; triggers carry no points.
struct ContactEvent2D {
    ContactPhase2D phase = ContactPhase2D::Enter;
    bool isTrigger = false;
    ColliderHandle2D collider;
    ColliderHandle2D other;
    uint64_t colliderData = 0;
    uint64_t otherData = 0;
    std::vector<Vector2> points;
    Vector2 normal;
};

/// The plane's colliders, bodies and hinges. Queries are exact geometry on each collider's current transform and
/// need no step; the step runs the dynamics and queues contacts until the caller drains them.
class PhysicsWorld2D {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // Colliders. A transform source, when set, is read whenever the transform is needed, so queries see it at once;
    // a watched one only after its owner says that it moved (MarkMoved), which it must do at every move.
    ColliderHandle2D CreateCollider(const ColliderDesc2D& desc);
    void DestroyCollider(ColliderHandle2D collider);
    bool IsAlive(ColliderHandle2D collider) const;
    void SetShape(ColliderHandle2D collider, const Shape2D& shape);
    void SetTransform(ColliderHandle2D collider, const Matrix4x4& transform);
    void SetTransformSource(ColliderHandle2D collider, std::function<Matrix4x4()> source, bool watched = false);
    void MarkMoved(ColliderHandle2D collider);
    Matrix4x4 GetTransform(ColliderHandle2D collider) const;
    void SetEnabled(ColliderHandle2D collider, bool enabled);
    bool IsEnabled(ColliderHandle2D collider) const;
    void SetTrigger(ColliderHandle2D collider, bool isTrigger);
    bool IsTrigger(ColliderHandle2D collider) const;
    void SetLayer(ColliderHandle2D collider, uint32_t layer);
    uint32_t GetLayer(ColliderHandle2D collider) const;
    void SetMaterial(ColliderHandle2D collider, float density, float friction, float bounciness);
    void AttachToBody(ColliderHandle2D collider, BodyHandle2D body);
    BodyHandle2D GetBody(ColliderHandle2D collider) const;
    uint64_t GetUserData(ColliderHandle2D collider) const;

    // Queries over the enabled colliders. Results are nearest first for rays and in creation order otherwise, one
    // per collider. A ray of zero direction tests its origin.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                         const QueryFilter2D& filter = {}) const;
    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                        const QueryFilter2D& filter = {}) const;
    std::vector<ColliderHandle2D> OverlapPointAll(Vector2 point, const QueryFilter2D& filter = {}) const;
    std::vector<ColliderHandle2D> OverlapCircleAll(Vector2 center, float radius,
                                                   const QueryFilter2D& filter = {}) const;
    std::vector<ColliderHandle2D> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                const QueryFilter2D& filter = {}) const;
    std::vector<ColliderHandle2D> OverlapAreaAll(Vector2 cornerA, Vector2 cornerB,
                                                 const QueryFilter2D& filter = {}) const;
    std::vector<ColliderHandle2D> OverlapCapsuleAll(Vector2 center, Vector2 size, CapsuleDirection2D direction,
                                                    float angleDegrees, const QueryFilter2D& filter = {}) const;
    // The other colliders that overlap this one (itself enabled or not).
    std::vector<ColliderHandle2D> OverlapCollider(ColliderHandle2D collider, const QueryFilter2D& filter = {}) const;

    // One collider, whatever its filter; a disabled collider is met by nothing.
    std::optional<RaycastHit2D> Raycast(ColliderHandle2D collider, Vector2 origin, Vector2 direction,
                                        float distance = Mathf::Infinity) const;
    bool OverlapPoint(ColliderHandle2D collider, Vector2 point) const;
    // The point itself when inside; for a disabled collider too.
    Vector2 ClosestPoint(ColliderHandle2D collider, Vector2 point) const;
    // World bounds, also while disabled.
    Rect GetBounds(ColliderHandle2D collider) const;

    // Bodies. Non-dynamic bodies follow their pose source each step; moving bodies hand their pose to the sink after
    // it. A dynamic body whose source moved is placed there before the step.
    BodyHandle2D CreateBody(const BodyDesc2D& desc);
    void DestroyBody(BodyHandle2D body);
    bool IsAlive(BodyHandle2D body) const;
    void SetPoseSource(BodyHandle2D body, std::function<BodyPose2D()> source);
    void SetPoseSink(BodyHandle2D body, std::function<void(const BodyPose2D&)> sink);
    void SetPose(BodyHandle2D body, const BodyPose2D& pose);
    BodyPose2D GetPose(BodyHandle2D body) const;
    void SetBodyType(BodyHandle2D body, BodyType2D type);
    BodyType2D GetBodyType(BodyHandle2D body) const;
    void SetSimulated(BodyHandle2D body, bool simulated);
    void SetVelocity(BodyHandle2D body, Vector2 velocity);
    Vector2 GetVelocity(BodyHandle2D body) const;
    void SetAngularVelocity(BodyHandle2D body, float degreesPerSecond);
    float GetAngularVelocity(BodyHandle2D body) const;
    void AddForce(BodyHandle2D body, Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(BodyHandle2D body, Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(BodyHandle2D body, float torque, ForceMode2D mode = ForceMode2D::Force);
    void SetGravityScale(BodyHandle2D body, float scale);
    void SetFreezeRotation(BodyHandle2D body, bool freeze);
    void SetMass(BodyHandle2D body, float mass);
    void SetDrag(BodyHandle2D body, float linear, float angular);
    bool IsAwake(BodyHandle2D body) const;

    // Hinges.
    JointHandle2D CreateHinge(const HingeDesc2D& desc);
    void DestroyJoint(JointHandle2D joint);
    bool IsAlive(JointHandle2D joint) const;
    void SetHingeLimits(JointHandle2D joint, bool useLimits, float lowerAngle, float upperAngle);
    void SetHingeMotor(JointHandle2D joint, bool useMotor, float speed, float maxTorque);
    float GetHingeAngle(JointHandle2D joint) const; // degrees
    float GetHingeSpeed(JointHandle2D joint) const; // degrees per second

    // World settings.
    void SetGravity(Vector2 gravity);
    Vector2 GetGravity() const;
    // Whether colliders on two layers touch; symmetric, all pairs by default.
    void SetLayerCollision(uint32_t layerA, uint32_t layerB, bool collide);
    bool GetLayerCollision(uint32_t layerA, uint32_t layerB) const;

    // Advances the dynamics by a fixed time; contacts are queued, never reported from inside.
    void Step(float deltaTime);
    std::vector<ContactEvent2D> DrainContacts();

private:
    struct ColliderRecord;
    struct BodyRecord;
    struct Dynamics;

    ColliderRecord& Record(ColliderHandle2D collider);
    const ColliderRecord& Record(ColliderHandle2D collider) const;
    BodyRecord& Record(BodyHandle2D body);
    const BodyRecord& Record(BodyHandle2D body) const;
    template <typename Test>
    std::vector<ColliderHandle2D> Collect(const QueryFilter2D& filter, const Rect& area, Test test) const;
    // The enabled colliders on the mask's layers whose bounds may meet the area, the broad phase brought up to date
    // first. The list is reused by the next call: the exact tests that read it make no query.
    const std::vector<uint32_t>& Near(const Rect& area, uint32_t layerMask) const;
    // Files the colliders waiting in line under their current bounds.
    void Refresh() const;
    void Queue(uint32_t index);
    bool Passes(const ColliderRecord& record, const QueryFilter2D& filter) const;
    void ReleaseFixtures(ColliderHandle2D collider);

    std::vector<std::unique_ptr<ColliderRecord>> _colliders;
    // Per collider, grows with every change of it that the step's fixtures follow; kept apart from the records so that
    // the step passes over the unchanged ones without reading them.
    std::vector<uint64_t> _changes;
    std::vector<uint32_t> _freeColliders;
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::vector<uint32_t> _freeBodies;
    uint64_t _nextSerial = 1;
    std::array<uint32_t, 32> _layerCollision;
    std::unique_ptr<Dynamics> _dynamics;
    // Over the bounds of the colliders, with those that moved or changed since the last query waiting in line.
    mutable BroadPhase2D _broadPhase;
    mutable std::vector<uint32_t> _queued;
    mutable std::vector<uint32_t> _near; // kept between queries for its room
};

} // namespace engine
