#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

class Collider2D;
class HingeJoint2D;

/// A ray's meeting with a live collider.
struct ColliderHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;
};

/// Queries over the live colliders of every loaded scene, on their transforms as they are now, and the world that
/// the fixed step advances.
class Physics2D {
public:
    static std::optional<ColliderHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                const QueryFilter2D& filter = {});
    static std::vector<ColliderHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                 const QueryFilter2D& filter = {});
    static Ref<Collider2D> OverlapPoint(Vector2 point, const QueryFilter2D& filter = {});
    static std::vector<Ref<Collider2D>> OverlapPointAll(Vector2 point, const QueryFilter2D& filter = {});
    static Ref<Collider2D> OverlapCircle(Vector2 center, float radius, const QueryFilter2D& filter = {});
    static std::vector<Ref<Collider2D>> OverlapCircleAll(Vector2 center, float radius,
                                                         const QueryFilter2D& filter = {});
    static Ref<Collider2D> OverlapBox(Vector2 center, Vector2 size, float angle, const QueryFilter2D& filter = {});
    static std::vector<Ref<Collider2D>> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                      const QueryFilter2D& filter = {});
    static Ref<Collider2D> OverlapArea(Vector2 cornerA, Vector2 cornerB, const QueryFilter2D& filter = {});
    static std::vector<Ref<Collider2D>> OverlapAreaAll(Vector2 cornerA, Vector2 cornerB,
                                                       const QueryFilter2D& filter = {});
    // A stadium filling `size`, round across its narrow side, turned by `angle` degrees.
    static std::vector<Ref<Collider2D>> OverlapCapsuleAll(Vector2 center, Vector2 size, CapsuleDirection2D direction,
                                                          float angle, const QueryFilter2D& filter = {});

    static Vector2 Gravity() { return World().GetGravity(); }
    static void SetGravity(Vector2 gravity) { World().SetGravity(gravity); }
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

    // Advances the world by one fixed step and hands the queued contacts to the entities' handlers.
    static void Simulate(float deltaTime);
    static PhysicsWorld2D& World();
    static Ref<Collider2D> ColliderOf(ColliderHandle2D handle);

private:
    friend class Collider2D;
    friend class HingeJoint2D;
    static void Register(Collider2D& collider);
    static void Unregister(Collider2D& collider);
    static void Register(HingeJoint2D& joint);
    static void Unregister(HingeJoint2D& joint);
    // Entity layers can change at any time; the world hears them before it is asked.
    static void SyncLayers();
    static void SyncBodies();
    static void Deliver(const ContactEvent2D& event);
    static std::vector<Ref<Collider2D>> Colliders(const std::vector<ColliderHandle2D>& handles);
};

} // namespace engine
