/*
 * Finds overlaps between triangle shapes and turns them into contact events. A step first updates
 * the registered colliders, then takes the bodies one by one: it collects what the body's collider
 * overlaps, compares that with the body's stored contacts and raises enter, stay or exit. Handlers
 * run in the middle of this and may change the lists, so lists are copied and entries looked up
 * again after each call.
 */
#include "items/collision/SimpleCollisionSystem2D.h"

#include <algorithm>

#include "items/collision/SimpleCollisionBody2D.h"
#include "scene/ids/MyListPool.h"

namespace QV::Brel::Core {

using Utility::Geom;
using Utility::MyListPool;
using ColliderList = std::vector<engine::Ref<SimpleCollider2D>>;

namespace {
template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T& item) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& entry) { return entry.Get() == &item; });
}
template <class T>
void Erase(std::vector<engine::Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const engine::Ref<T>& entry) { return entry.Get() == &item; });
}
// Gives a pooled list back on every way out.
template <class T>
struct Lease {
    std::vector<T> list = MyListPool::Alloc<T>();
    ~Lease() { MyListPool::Release(list); }
};
} // namespace

void SimpleCollisionSystem2D::Describe(engine::Type<SimpleCollisionSystem2D>&) {}

void SimpleCollisionSystem2D::RegisterCollider(SimpleCollider2D& collider) {
    if (!Holds(_colliders, collider)) _colliders.emplace_back(&collider);
}

void SimpleCollisionSystem2D::UnregisterCollider(SimpleCollider2D& collider) {
    Erase(_colliders, collider);
}

void SimpleCollisionSystem2D::RegisterCollisionBody(SimpleCollisionBody2D& body) {
    // Registering a body twice keeps its first entry, and with it the contacts it already has.
    if (!IsRegistered(body)) _bodies.emplace_back(engine::Ref<SimpleCollisionBody2D>(&body), ColliderList{});
}

void SimpleCollisionSystem2D::UnregisterCollisionBody(SimpleCollisionBody2D& body) {
    std::erase_if(_bodies, [&](const auto& entry) { return entry.first.Get() == &body; });
}

void SimpleCollisionSystem2D::RegisterProjector(PositionProjector2D& projector) {
    if (!Holds(_projectors, projector)) _projectors.emplace_back(&projector);
}

void SimpleCollisionSystem2D::UnregisterProjector(PositionProjector2D& projector) {
    Erase(_projectors, projector);
}

bool SimpleCollisionSystem2D::IsRegistered(const SimpleCollider2D& collider) const {
    return Holds(_colliders, collider);
}

bool SimpleCollisionSystem2D::IsRegistered(const SimpleCollisionBody2D& body) const {
    return Contacts(body) != nullptr;
}

const ColliderList* SimpleCollisionSystem2D::Contacts(const SimpleCollisionBody2D& body) const {
    for (const auto& [registered, contacts] : _bodies)
        if (registered.Get() == &body) return &contacts;
    return nullptr;
}

ColliderList* SimpleCollisionSystem2D::ContactsOf(const SimpleCollisionBody2D& body) {
    return const_cast<ColliderList*>(Contacts(body));
}

engine::Vector2 SimpleCollisionSystem2D::Transform(int layer, engine::Vector3 worldPosition) const {
    // Layer 3 gives bit 8, which a mask of 12 contains. Projectors are asked in order of
    // registration, so where two serve one layer the earlier wins. The remainder keeps the shift
    // below 32.
    const unsigned bit = 1u << (static_cast<unsigned>(layer) % 32u);
    for (const auto& projector : _projectors)
        if (projector && (static_cast<unsigned>(projector->LayerMask()) & bit) != 0)
            return projector->Transform(worldPosition);
    return {};
}

void SimpleCollisionSystem2D::OverlapColliderNoAlloc(SimpleCollider2D& testCollider, ColliderList& results) {
    Lease<Geom::Triangle2D> triangles;
    testCollider.GetTrianglesNoAlloc(triangles.list);
    for (const Geom::Triangle2D& triangle : triangles.list)
        OverlapColliderNoAlloc(testCollider, triangle, results);
}

void SimpleCollisionSystem2D::OverlapColliderNoAlloc(SimpleCollider2D& testCollider,
                                                     const Geom::Triangle2D& testTriangle, ColliderList& results) {
    Lease<Geom::Triangle2D> triangles;
    for (const auto& collider : _colliders) {
        // Skips colliders that no longer exist and the tested one, which would otherwise overlap
        // itself.
        if (!collider || collider.Get() == &testCollider) continue;
        collider->GetTrianglesNoAlloc(triangles.list);
        for (const Geom::Triangle2D& triangle : triangles.list) {
            if (Geom::TriangleIntersectsTriangle2D(testTriangle, triangle)) {
                results.push_back(collider);
                // One hit is enough: a collider is added at most once for this test triangle,
                // however many of its own triangles meet it.
                break;
            }
        }
        // The list is shared by the whole loop, and GetTrianglesNoAlloc appends; without clearing,
        // the next collider would also be tested with this one's triangles.
        triangles.list.clear();
    }
}

void SimpleCollisionSystem2D::Step() {
    // Handlers may enable and disable colliders and bodies: walk copies and skip what has gone meanwhile.
    Lease<engine::Ref<SimpleCollider2D>> colliders;
    colliders.list.assign(_colliders.begin(), _colliders.end());
    // All shapes are updated before the first body is tested, so no test mixes this step's
    // positions with the last one's.
    for (const auto& collider : colliders.list)
        if (collider && IsRegistered(*collider)) collider->UpdateCollider();
    Lease<engine::Ref<SimpleCollisionBody2D>> bodies;
    for (const auto& entry : _bodies)
        bodies.list.push_back(entry.first);
    for (const auto& body : bodies.list)
        if (body && IsRegistered(*body)) StepBody(*body);
}

void SimpleCollisionSystem2D::StepBody(SimpleCollisionBody2D& body) {
    Lease<engine::Ref<SimpleCollider2D>> results;
    // A body without a collider overlaps nothing, so its remaining contacts get their exits below.
    if (SimpleCollider2D* own = body.Collider()) OverlapColliderNoAlloc(*own, results.list);
    // Turns false when a handler destroys the body, which must be noticed before the body is used
    // again.
    engine::Ref<SimpleCollisionBody2D> alive(&body);
    for (const auto& other : results.list) {
        if (!alive) return;
        // Looked up anew on each turn: a handler that registers or unregisters bodies can move or
        // remove the entry, and an older pointer would dangle.
        ColliderList* contacts = ContactsOf(body);
        if (!contacts) return;
        if (!other || !IsRegistered(*other)) continue;
        // A collider met by two triangles of the body is listed twice: enter, then stay, in the same step.
        if (!Holds(*contacts, *other)) {
            // Stored before the event is raised, since the pointer may no longer be valid once the
            // handler has run.
            contacts->push_back(other);
            body.RaiseCollisionEnter(*other);
        } else {
            body.RaiseCollisionStay(*other);
        }
    }
    if (!alive) return;
    const ColliderList* contacts = ContactsOf(body);
    if (!contacts) return;
    Lease<engine::Ref<SimpleCollider2D>> touching;
    // Copied because the loop erases from the stored contacts and handlers may change them too.
    touching.list.assign(contacts->begin(), contacts->end());
    for (const auto& other : touching.list) {
        // Suppose the body touched a wall and a door, and now overlaps the door and a lamp. The
        // loop above raised stay for the door and enter for the lamp; here both are skipped, and
        // the wall alone gets its exit and is erased.
        if (other && Holds(results.list, *other)) continue;
        // A contact that has been destroyed is dropped without an event, as there is nothing left
        // to pass on. One that is merely disabled still gets its exit.
        if (other) body.RaiseCollisionExit(*other);
        if (!alive) return;
        ColliderList* now = ContactsOf(body);
        if (!now) return;
        std::erase(*now, other);
    }
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SimpleCollisionSystem2D)
