/*
 * Keeps a component's shape in step with the shared 2D physics world. The first enable creates the
 * world's collider, gives it a transform source and starts watching the transform; from then on
 * TransformMoved reports each move to the world. Bounds and point queries place the shape afresh
 * from the component, while rays and overlaps go through the world by handle. OnDestroy undoes the
 * watch, the handle and the registration.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/HierarchyChanges.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Base<Component>().Field("isTrigger", &Collider2D::_isTrigger).Field("offset", &Collider2D::_offset);
}

void Collider2D::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (Physics2D::World().IsAlive(_handle)) Physics2D::World().SetTrigger(_handle, isTrigger);
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (Physics2D::World().IsAlive(_handle)) Physics2D::World().SetShape(_handle, Shape());
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    // Which body is found, and whether it is active and enabled, can change only with the structure count.
    if (_bodyFoundAt != HierarchyChanges::Structure) {
        auto body = GetComponentInParent<Rigidbody2D>();
        // A body that is found but inactive or disabled is cached as none; the search does not go
        // on to another one above it.
        _body = body && body->IsActiveAndEnabled() ? body : Ref<Rigidbody2D>();
        // Starts out empty, which is unequal to any count, so the first call always searches.
        _bodyFoundAt = HierarchyChanges::Structure;
    }
    return _body;
}

Rect Collider2D::Bounds() const {
    return WorldShape2D::Place(Shape(), GetTransform().LocalToWorld()).Bounds();
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // Unlike Bounds and ClosestPoint, this answers false while disabled or inactive.
    return IsActiveAndEnabled() && WorldShape2D::Place(Shape(), GetTransform().LocalToWorld()).Contains(point);
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    return WorldShape2D::Place(Shape(), GetTransform().LocalToWorld()).ClosestPoint(point);
}

std::optional<ColliderHit2D> Collider2D::Raycast(Vector2 origin, Vector2 direction, float distance) const {
    if (!Physics2D::World().IsAlive(_handle)) return std::nullopt;
    auto hit = Physics2D::World().Raycast(_handle, origin, direction, distance);
    if (!hit) return std::nullopt;
    return ColliderHit2D{Ref<Collider2D>(const_cast<Collider2D*>(this)), hit->point, hit->normal, hit->distance,
                         hit->fraction};
}

std::vector<Ref<Collider2D>> Collider2D::Overlapping(const QueryFilter2D& filter) const {
    if (!Physics2D::World().IsAlive(_handle)) return {};
    Physics2D::SyncLayers();
    return Physics2D::Colliders(Physics2D::World().OverlapCollider(_handle, filter));
}

void Collider2D::OnEnable() {
    PhysicsWorld2D& world = Physics2D::World();
    if (!world.IsAlive(_handle)) {
        ColliderDesc2D desc;
        desc.shape = Shape();
        desc.layer = static_cast<uint32_t>(GetEntity().Layer());
        desc.isTrigger = _isTrigger;
        desc.userData = (static_cast<uint64_t>(Id().slot) << 32) | Id().generation;
        _handle = world.CreateCollider(desc);
        // The world keeps the placed shape between moves, so this source belongs with the Watch
        // below: without TransformMoved, queries would go on using the old place.
        world.SetTransformSource(
            _handle, [this] { return GetTransform().LocalToWorld(); }, true);
        // This block runs again whenever the handle is no longer alive, and the flag keeps that
        // from adding a second watch.
        if (!_watching) GetTransform().Watch(*this);
        _watching = true;
        Physics2D::Register(*this);
    }
    world.SetEnabled(_handle, true);
}

void Collider2D::OnDisable() {
    if (Physics2D::World().IsAlive(_handle)) Physics2D::World().SetEnabled(_handle, false);
}

void Collider2D::TransformMoved() {
    Physics2D::World().MarkMoved(_handle);
}

void Collider2D::OnDestroy() {
    // Ends the notices first, so that TransformMoved is not called with a destroyed handle.
    if (_watching) GetTransform().Unwatch(*this);
    _watching = false;
    Physics2D::World().DestroyCollider(_handle);
    _handle = {};
    Physics2D::Unregister(*this);
}

} // namespace engine

ENGINE_REGISTER(engine::Collider2D)
