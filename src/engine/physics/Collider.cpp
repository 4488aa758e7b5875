/*
 * Ties a component to a collider in the shared 3D physics world through a handle. The first enable
 * creates the world's collider and registers the component; later enables and disables only switch
 * it on and off, and destruction gives the handle up. Setters store the value on the component and
 * pass it on only while the handle is alive, so values set earlier are picked up at creation.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
    type.Base<Component>().Field("isTrigger", &Collider::_isTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (Physics::World().IsAlive(_handle)) Physics::World().SetTrigger(_handle, isTrigger);
}

void Collider::ShapeChanged() {
    if (Physics::World().IsAlive(_handle)) Physics::World().SetShape(_handle, Shape());
}

Bounds Collider::GetBounds() const {
    // Placed on a scratch world, so that bounds are known while disabled too.
    PhysicsWorld3D scratch;
    // Builds a whole world for one answer, so it costs more than asking the shared one; _handle
    // plays no part.
    return scratch.GetBounds(scratch.CreateCollider({Shape(), GetTransform().LocalToWorld()}));
}

std::optional<ColliderHit> Collider::Raycast(Vector3 origin, Vector3 direction, float distance) const {
    if (!Physics::World().IsAlive(_handle)) return std::nullopt;
    auto hit = Physics::World().Raycast(_handle, origin, direction, distance);
    if (!hit) return std::nullopt;
    return ColliderHit{Ref<Collider>(const_cast<Collider*>(this)), hit->point, hit->normal, hit->distance};
}

void Collider::OnEnable() {
    PhysicsWorld3D& world = Physics::World();
    if (!world.IsAlive(_handle)) {
        // The last value packs the object id, slot in the high half: slot 3, generation 2 gives
        // 0x0000000300000002.
        ColliderDesc3D desc{Shape(),    {},   static_cast<uint32_t>(GetEntity().Layer()),
                            _isTrigger, true, (static_cast<uint64_t>(Id().slot) << 32) | Id().generation};
        _handle = world.CreateCollider(desc);
        // The lambda captures this, so the world's collider must not outlive the component;
        // OnDestroy sees to that.
        world.SetTransformSource(_handle, [this] { return GetTransform().LocalToWorld(); });
        Physics::Register(*this);
    }
    world.SetEnabled(_handle, true);
}

void Collider::OnDisable() {
    if (Physics::World().IsAlive(_handle)) Physics::World().SetEnabled(_handle, false);
}

void Collider::OnDestroy() {
    Physics::World().DestroyCollider(_handle);
    _handle = {};
    Physics::Unregister(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
}

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("center", &SphereCollider::_center).Field("radius", &SphereCollider::_radius);
}

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

} // namespace engine

ENGINE_REGISTER(engine::Collider)
ENGINE_REGISTER(engine::BoxCollider)
ENGINE_REGISTER(engine::SphereCollider)
