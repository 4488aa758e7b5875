/*
 * Answers 3D queries by asking the one shared world and turning the handles it returns into
 * references to Collider objects. Colliders enter and leave a common list through Register and
 * Unregister, and each query first copies the entities' layers from that list into the world, so
 * that layer filters see current values.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
std::vector<Collider*>& Registered() {
    static std::vector<Collider*> colliders;
    return colliders;
}
} // namespace

// Each call passes through Install, so whichever code touches the world first also gets it
// stepped.
PhysicsWorld3D& Physics::World() {
    static PhysicsWorld3D world;
    PhysicsSystem::Install();
    return world;
}

// The user data holds the object's id in two halves: 0x0000000500000002 looks up the pair 5 and 2.
// A dead handle gives an empty reference.
Ref<Collider> Physics::ColliderOf(ColliderHandle3D handle) {
    if (!World().IsAlive(handle)) return {};
    uint64_t data = World().GetUserData(handle);
    Object* object = FindObject({static_cast<uint32_t>(data >> 32), static_cast<uint32_t>(data & 0xFFFFFFFFu)});
    return Ref<Collider>(dynamic_cast<Collider*>(object));
}

std::vector<Ref<Collider>> Physics::Colliders(const std::vector<ColliderHandle3D>& handles) {
    std::vector<Ref<Collider>> found;
    for (ColliderHandle3D handle : handles) {
        if (auto collider = ColliderOf(handle)) found.push_back(collider);
    }
    return found;
}

void Physics::Register(Collider& collider) {
    Registered().push_back(&collider);
}

void Physics::Unregister(Collider& collider) {
    std::erase(Registered(), &collider);
}

void Physics::SyncLayers() {
    for (Collider* collider : Registered()) {
        World().SetLayer(collider->_handle, static_cast<uint32_t>(collider->GetEntity().Layer()));
    }
}

std::optional<ColliderHit> Physics::Raycast(Vector3 origin, Vector3 direction, float distance,
                                            const QueryFilter3D& filter) {
    // Leaves on the first pass, so the order of RaycastAll decides which hit is returned.
    for (const auto& hit : RaycastAll(origin, direction, distance, filter))
        return hit;
    return std::nullopt;
}

std::vector<ColliderHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float distance,
                                             const QueryFilter3D& filter) {
    SyncLayers();
    std::vector<ColliderHit> hits;
    for (const RaycastHit3D& hit : World().RaycastAll(origin, direction, distance, filter)) {
        // A hit whose object can no longer be found is dropped, so the result may be shorter than
        // the world's own list.
        if (auto collider = ColliderOf(hit.collider)) hits.push_back({collider, hit.point, hit.normal, hit.distance});
    }
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, const QueryFilter3D& filter) {
    SyncLayers();
    return Colliders(World().OverlapSphere(center, radius, filter));
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                               const QueryFilter3D& filter) {
    SyncLayers();
    return Colliders(World().OverlapBox(center, halfExtents, rotation, filter));
}

void Physics::Simulate(float deltaTime) {
    World().Step(deltaTime);
}

} // namespace engine
