/*
 * Joins the component objects to the one shared 2D world. Registered colliders and hinges sit in a
 * single Live record, and change counts kept there let layer and body matching be skipped while
 * nothing in the hierarchy has changed. Queries bring the layers up to date, ask the world, and
 * turn its handles back into collider references. A step brings layers, bodies and hinges up to
 * date first, then advances the world and hands the drained contacts to the handlers on both
 * sides.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <optional>

#include "engine/core/Entity.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// The registered objects are held by plain pointers that own nothing, so each must be unregistered
// before it goes away.
struct Live {
    std::vector<Collider2D*> colliders;
    // Each registered collider at its world handle's index: a query's hits name handles, and telling which object
    // one belongs to by a cast from the object's id cost a share of every busy frame.
    std::vector<Collider2D*> byHandle;
    std::vector<HingeJoint2D*> hinges;
    // The structure count at which every collider was last matched to its body: a collider's body can change only
    // when the count does, and finding it walks the collider's ancestors, which cost most of a busy scene's step.
    std::optional<uint64_t> bodiesMatchedAt;
    // The layer count at which every collider last took its entity's layer; a new collider takes it when made.
    std::optional<uint64_t> layersSyncedAt;
};

// Built on the first call, so registration does not depend on the order in which static objects
// are initialised.
Live& Registered() {
    static Live live;
    return live;
}

// Gives 0 for a layer outside 0 to 31, which also avoids a shift by 32 or more, undefined in C++.
// Layer 3 gives 8; layers -1 and 32 give 0.
uint32_t Mask(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

template <typename T>
void Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

} // namespace

PhysicsWorld2D& Physics2D::World() {
    static PhysicsWorld2D world;
    PhysicsSystem::Install();
    return world;
}

// Finds the object by the id in the world's user data, then takes the typed pointer from byHandle
// when it is the same object. The dynamic cast is left for handles whose table entry is absent or
// names something else.
Ref<Collider2D> Physics2D::ColliderOf(ColliderHandle2D handle) {
    if (!World().IsAlive(handle)) return {};
    uint64_t data = World().GetUserData(handle);
    Object* object = FindObject({static_cast<uint32_t>(data >> 32), static_cast<uint32_t>(data & 0xFFFFFFFFu)});
    if (!object) return {};
    const std::vector<Collider2D*>& byHandle = Registered().byHandle;
    // The index alone is not enough, because the world reuses slots; comparing with the object
    // found by id makes sure that the entry belongs to this handle.
    if (handle.index < byHandle.size() && byHandle[handle.index] &&
        static_cast<Object*>(byHandle[handle.index]) == object)
        return Ref<Collider2D>(byHandle[handle.index]);
    return Ref<Collider2D>(dynamic_cast<Collider2D*>(object));
}

std::vector<Ref<Collider2D>> Physics2D::Colliders(const std::vector<ColliderHandle2D>& handles) {
    std::vector<Ref<Collider2D>> found;
    found.reserve(handles.size());
    for (ColliderHandle2D handle : handles) {
        if (auto collider = ColliderOf(handle)) found.push_back(collider);
    }
    return found;
}

// The collider must already have its world handle, since the handle's index picks the table entry.
// With three entries and index 5 the table grows to six, the gap filled with null. Clearing
// bodiesMatchedAt makes the next step match the newcomer to its body even if the structure count
// stands still.
void Physics2D::Register(Collider2D& collider) {
    Live& live = Registered();
    live.colliders.push_back(&collider);
    live.bodiesMatchedAt.reset();
    const uint32_t index = collider._handle.index;
    if (index >= live.byHandle.size()) live.byHandle.resize(index + 1, nullptr);
    live.byHandle[index] = &collider;
}

void Physics2D::Unregister(Collider2D& collider) {
    Live& live = Registered();
    Remove(live.colliders, &collider);
    live.bodiesMatchedAt.reset();
    // Searches for the pointer instead of using the handle's index, so the entry is cleared
    // whatever the handle holds by now.
    std::replace(live.byHandle.begin(), live.byHandle.end(), &collider, static_cast<Collider2D*>(nullptr));
}

// A second registration of the same hinge changes nothing, so Connect runs once per hinge in each
// step.
void Physics2D::Register(HingeJoint2D& joint) {
    auto& hinges = Registered().hinges;
    if (std::find(hinges.begin(), hinges.end(), &joint) == hinges.end()) hinges.push_back(&joint);
}

void Physics2D::Unregister(HingeJoint2D& joint) {
    Remove(Registered().hinges, &joint);
}

void Physics2D::SyncLayers() {
    Live& live = Registered();
    // An empty optional equals no count, so the first call always does the full pass.
    if (live.layersSyncedAt == HierarchyChanges::Layers) return;
    PhysicsWorld2D& world = World();
    for (Collider2D* collider : live.colliders) {
        uint32_t layer = static_cast<uint32_t>(collider->GetEntity().Layer());
        // Equal layers are skipped because SetLayer raises the collider's change count in the
        // world even when the value stays the same.
        if (world.GetLayer(collider->_handle) != layer) world.SetLayer(collider->_handle, layer);
    }
    live.layersSyncedAt = HierarchyChanges::Layers;
}

// Must run before the step, so that the world moves colliders with the bodies they now belong to
// and hinges are pinned in time.
void Physics2D::SyncBodies() {
    PhysicsWorld2D& world = World();
    Live& live = Registered();
    if (live.bodiesMatchedAt != HierarchyChanges::Structure) {
        for (Collider2D* collider : live.colliders) {
            auto body = collider->AttachedRigidbody();
            // No body gives the empty handle, which AttachToBody accepts as a detachment. GetBody
            // also reports a destroyed body as empty, so the two compare equal and nothing is
            // written.
            BodyHandle2D handle = body ? body->Handle() : BodyHandle2D{};
            if (world.GetBody(collider->_handle) != handle) world.AttachToBody(collider->_handle, handle);
        }
        live.bodiesMatchedAt = HierarchyChanges::Structure;
    }
    // Stands outside the count check because a hinge may be waiting for a body that comes alive
    // without any change of structure.
    for (HingeJoint2D* hinge : live.hinges)
        hinge->Connect();
}

std::optional<ColliderHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                const QueryFilter2D& filter) {
    // The world sorts its hits by distance and RaycastAll keeps that order, so the first one is
    // the nearest whose collider object still exists.
    for (const auto& hit : RaycastAll(origin, direction, distance, filter))
        return hit;
    return std::nullopt;
}

std::vector<ColliderHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                 const QueryFilter2D& filter) {
    SyncLayers();
    std::vector<ColliderHit2D> hits;
    for (const RaycastHit2D& hit : World().RaycastAll(origin, direction, distance, filter)) {
        if (auto collider = ColliderOf(hit.collider)) {
            hits.push_back({collider, hit.point, hit.normal, hit.distance, hit.fraction});
        }
    }
    return hits;
}

namespace {
// The world lists overlaps in order of creation, so the single-result queries return the earliest
// made match, not the closest one.
Ref<Collider2D> First(const std::vector<Ref<Collider2D>>& found) {
    return found.empty() ? Ref<Collider2D>() : found.front();
}
} // namespace

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vector2 point, const QueryFilter2D& filter) {
    SyncLayers();
    return Colliders(World().OverlapPointAll(point, filter));
}

Ref<Collider2D> Physics2D::OverlapPoint(Vector2 point, const QueryFilter2D& filter) {
    return First(OverlapPointAll(point, filter));
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(Vector2 center, float radius, const QueryFilter2D& filter) {
    SyncLayers();
    return Colliders(World().OverlapCircleAll(center, radius, filter));
}

Ref<Collider2D> Physics2D::OverlapCircle(Vector2 center, float radius, const QueryFilter2D& filter) {
    return First(OverlapCircleAll(center, radius, filter));
}

std::vector<Ref<Collider2D>> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                      const QueryFilter2D& filter) {
    SyncLayers();
    return Colliders(World().OverlapBoxAll(center, size, angle, filter));
}

Ref<Collider2D> Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, const QueryFilter2D& filter) {
    return First(OverlapBoxAll(center, size, angle, filter));
}

std::vector<Ref<Collider2D>> Physics2D::OverlapAreaAll(Vector2 cornerA, Vector2 cornerB, const QueryFilter2D& filter) {
    SyncLayers();
    return Colliders(World().OverlapAreaAll(cornerA, cornerB, filter));
}

Ref<Collider2D> Physics2D::OverlapArea(Vector2 cornerA, Vector2 cornerB, const QueryFilter2D& filter) {
    return First(OverlapAreaAll(cornerA, cornerB, filter));
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCapsuleAll(Vector2 center, Vector2 size, CapsuleDirection2D direction,
                                                          float angle, const QueryFilter2D& filter) {
    SyncLayers();
    return Colliders(World().OverlapCapsuleAll(center, size, direction, angle, filter));
}

// A layer outside 0 to 31 makes the call do nothing; without the check, -1 would turn into a huge
// unsigned number in the casts. The world stores whether a pair collides, hence the negated flag.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!Mask(layerA) || !Mask(layerB)) return;
    World().SetLayerCollision(static_cast<uint32_t>(layerA), static_cast<uint32_t>(layerB), !ignore);
}

// Layers and bodies come first because the step works with what the world holds at that moment.
// Handlers are called only after the step has ended.
void Physics2D::Simulate(float deltaTime) {
    SyncLayers();
    SyncBodies();
    World().Step(deltaTime);
    for (const ContactEvent2D& event : World().DrainContacts())
        Deliver(event);
}

// Tells both colliders of one contact, the event's first collider before the second. Each side's
// listeners are its own entity and, if different, the entity of its attached body.
void Physics2D::Deliver(const ContactEvent2D& event) {
    Ref<Collider2D> a = ColliderOf(event.collider);
    Ref<Collider2D> b = ColliderOf(event.other);
    if (!a || !b) return; // a collider that went away has nobody left to tell
    auto tell = [&](Ref<Collider2D> self, Ref<Collider2D> other, Vector2 normal) {
        Collision2D collision{other, self, other->AttachedRigidbody(), event.points, normal};
        std::vector<Entity*> listeners{&self->GetEntity()};
        // A body on the collider's own entity is not added again, or its handlers would hear the
        // same contact twice.
        if (auto body = self->AttachedRigidbody(); body && &body->GetEntity() != listeners[0]) {
            listeners.push_back(&body->GetEntity());
        }
        for (Entity* entity : listeners) {
            for (auto& handler : entity->GetComponents<ICollisionHandler2D>()) {
                Runtime::Guard(entity->Name(), [&] {
                    // Tested anew for each handler, since one called earlier may have destroyed
                    // either collider.
                    if (!self || !other) return;
                    ICollisionHandler2D& h = *handler;
                    switch (event.phase) {
                    case ContactPhase2D::Enter:
                        // Trigger handlers receive just the other collider; the contact points and
                        // the normal go to collision handlers alone.
                        event.isTrigger ? h.OnTriggerEnter2D(*other) : h.OnCollisionEnter2D(collision);
                        break;
                    case ContactPhase2D::Stay:
                        event.isTrigger ? h.OnTriggerStay2D(*other) : h.OnCollisionStay2D(collision);
                        break;
                    case ContactPhase2D::Exit:
                        event.isTrigger ? h.OnTriggerExit2D(*other) : h.OnCollisionExit2D(collision);
                        break;
                    }
                });
            }
        }
    };
    // The world's normal points from its first collider to its second; each side hears it pointing at itself.
    tell(a, b, -event.normal);
    // With an event normal of (1, 0), the first collider is told (-1, 0) and the second (1, 0).
    tell(b, a, event.normal);
}

} // namespace engine
