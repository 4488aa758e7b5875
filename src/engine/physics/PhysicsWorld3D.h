/*
 * Declares a 3D world that keeps colliders and moving bodies in two separate lists, reached
 * through two handle types with no link between them. Colliders answer the const ray, overlap and
 * bounds queries, while bodies gather force and torque and are advanced by Step. Either kind can
 * be tied to outside state by callbacks: a source supplies a transform or pose, and a body's sink
 * takes one back. Hits and overlaps name colliders by handle.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

/// A box around its centre, in the collider's frame.
struct BoxShape3D {
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};
};

/// A ball; under non-uniform scale the radius follows the largest axis.
struct SphereShape3D {
    Vector3 center;
    float radius = 0.5f;
};

using Shape3D = std::variant<BoxShape3D, SphereShape3D>;

struct ColliderDesc3D {
    Shape3D shape = BoxShape3D{};
    Matrix4x4 transform;
    uint32_t layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    // A hit carries a collider handle and no user data, so a caller gets from a hit to its own
    // object through GetUserData.
    uint64_t userData = 0;
};

struct QueryFilter3D {
    // Has all 32 bits set, so the default mask leaves no layer bit out.
    uint32_t layerMask = 0xFFFFFFFFu;
    bool includeTriggers = true;
};

struct RaycastHit3D {
    ColliderHandle3D collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

struct BodyPose3D {
    Vector3 position;
    Quaternion rotation;
};

/// A body that only moves: velocities, gravity and drag are integrated each step; nothing collides.
struct BodyDesc3D {
    BodyPose3D pose;
    Vector3 velocity;
    Vector3 angularVelocity; // radians per second
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // In the unit of angularVelocity: 7 radians per second are about 401 degrees, a little over
    // one turn.
    float maxAngularVelocity = 7.0f;
    bool useGravity = true;
    bool isKinematic = false;
};

enum class ForceMode3D { Force, Impulse };

/// The few 3D colliders and bodies the game needs: rays and overlaps on current transforms, and moving bodies.
class PhysicsWorld3D {
public:
    ColliderHandle3D CreateCollider(const ColliderDesc3D& desc);
    void DestroyCollider(ColliderHandle3D collider);
    bool IsAlive(ColliderHandle3D collider) const;
    void SetShape(ColliderHandle3D collider, const Shape3D& shape);
    void SetTransform(ColliderHandle3D collider, const Matrix4x4& transform);
    // The function is called again whenever the transform is needed, so whatever it captures must
    // stay valid for as long as it is set.
    void SetTransformSource(ColliderHandle3D collider, std::function<Matrix4x4()> source);
    void SetEnabled(ColliderHandle3D collider, bool enabled);
    void SetTrigger(ColliderHandle3D collider, bool isTrigger);
    void SetLayer(ColliderHandle3D collider, uint32_t layer);
    uint64_t GetUserData(ColliderHandle3D collider) const;

    // A ray starting inside a collider does not meet that collider, as solids are seen from outside.
    std::optional<RaycastHit3D> Raycast(Vector3 origin, Vector3 direction, float distance = Mathf::Infinity,
                                        const QueryFilter3D& filter = {}) const;
    std::vector<RaycastHit3D> RaycastAll(Vector3 origin, Vector3 direction, float distance = Mathf::Infinity,
                                         const QueryFilter3D& filter = {}) const;
    // Tests the one collider named and takes no filter, so the caller has no layer mask or trigger
    // choice here.
    std::optional<RaycastHit3D> Raycast(ColliderHandle3D collider, Vector3 origin, Vector3 direction,
                                        float distance = Mathf::Infinity) const;
    std::vector<ColliderHandle3D> OverlapSphere(Vector3 center, float radius, const QueryFilter3D& filter = {}) const;
    // Takes half extents, unlike BoxShape3D, which is described by its size.
    std::vector<ColliderHandle3D> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                             const QueryFilter3D& filter = {}) const;
    Bounds GetBounds(ColliderHandle3D collider) const;

    BodyHandle3D CreateBody(const BodyDesc3D& desc);
    void DestroyBody(BodyHandle3D body);
    bool IsAlive(BodyHandle3D body) const;
    // Use the reference at once and do not store it: creating or destroying bodies can leave it
    // pointing at the wrong place.
    BodyDesc3D& Body(BodyHandle3D body); // velocities and settings, read and written in place
    const BodyDesc3D& Body(BodyHandle3D body) const;
    void SetPoseSource(BodyHandle3D body, std::function<BodyPose3D()> source);
    void SetPoseSink(BodyHandle3D body, std::function<void(const BodyPose3D&)> sink);
    void AddForce(BodyHandle3D body, Vector3 force, ForceMode3D mode = ForceMode3D::Force);
    void AddTorque(BodyHandle3D body, Vector3 torque, ForceMode3D mode = ForceMode3D::Force);

    void SetGravity(Vector3 gravity) { _gravity = gravity; }
    Vector3 GetGravity() const { return _gravity; }
    void Step(float deltaTime);

private:
    struct ColliderRecord {
        uint32_t generation = 1;
        bool alive = false;
        uint64_t serial = 0;
        ColliderDesc3D desc;
        std::function<Matrix4x4()> source;
        // A source wins over the stored transform, so desc.transform has no effect while one is
        // set. An empty source falls back to it.
        Matrix4x4 Transform() const { return source ? source() : desc.transform; }
    };
    struct BodyRecord {
        uint32_t generation = 1;
        bool alive = false;
        BodyDesc3D desc;
        Vector3 force, torque; // gathered until the next step
        // Both callbacks start empty, and calling an empty std::function throws, so test them
        // before a call.
        std::function<BodyPose3D()> source;
        std::function<void(const BodyPose3D&)> sink;
    };

    const ColliderRecord& Record(ColliderHandle3D collider) const;
    ColliderRecord& Record(ColliderHandle3D collider);
    const BodyRecord& Record(BodyHandle3D body) const;
    BodyRecord& Record(BodyHandle3D body);
    bool Passes(const ColliderRecord& record, const QueryFilter3D& filter) const;

    std::vector<ColliderRecord> _colliders;
    std::vector<uint32_t> _freeColliders;
    // Records are held by value, so growth of the vector moves them and invalidates pointers and
    // references into them.
    std::vector<BodyRecord> _bodies;
    std::vector<uint32_t> _freeBodies;
    // Starts at 1, above the 0 a fresh record holds, so 0 stands apart from the numbers counted
    // out here.
    uint64_t _nextSerial = 1;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
};

} // namespace engine
