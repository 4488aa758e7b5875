/*
 * Declares the static front of the 3D physics: queries that return object references, gravity, and
 * the step. All of it works on the single world that World returns, and colliders add and remove
 * themselves through private methods opened to them by friendship.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld3D.h"

namespace engine {

// A forward declaration is enough here, as the class is only named in references and in Ref.
class Collider;

/// A ray's meeting with a live 3D collider.
struct ColliderHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// Queries over the live 3D colliders, and the world whose bodies the fixed step moves.
class Physics {
public:
    // The default distance is infinite, so a ray without a given length is not cut short.
    static std::optional<ColliderHit> Raycast(Vector3 origin, Vector3 direction, float distance = Mathf::Infinity,
                                              const QueryFilter3D& filter = {});
    static std::vector<ColliderHit> RaycastAll(Vector3 origin, Vector3 direction, float distance = Mathf::Infinity,
                                               const QueryFilter3D& filter = {});
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, const QueryFilter3D& filter = {});
    static std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents,
                                                 Quaternion rotation = Quaternion::Identity(),
                                                 const QueryFilter3D& filter = {});
    static Vector3 Gravity() { return World().GetGravity(); }
    static void SetGravity(Vector3 gravity) { World().SetGravity(gravity); }

    static void Simulate(float deltaTime);
    static PhysicsWorld3D& World();
    static Ref<Collider> ColliderOf(ColliderHandle3D handle);

private:
    // Registration stays private, so that the list SyncLayers walks is changed by Collider and
    // this class alone.
    friend class Collider;
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
    static void SyncLayers();
    static std::vector<Ref<Collider>> Colliders(const std::vector<ColliderHandle3D>& handles);
};

} // namespace engine
