#include "items/physics/ItemCompPhysics.h"

#include "engine/core/Entity.h"
#include "items/draggable/ItemDraggable.h"
#include "items/physics/ActionAreaCompPhysics.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/Physics2DContext.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

void ItemCompPhysics::Describe(engine::Type<ItemCompPhysics>& type) {
    type.Requires<ItemDraggable>().Requires<engine::Rigidbody2D>().Field("_collider", &ItemCompPhysics::_collider);
}

void ItemCompPhysics::OnMade() {
    _itemDraggable = GetComponent<ItemDraggable>();
    _rb = GetComponent<engine::Rigidbody2D>();
    if (_rb) _rb->SetBodyType(engine::BodyType2D::Kinematic);
}

void ItemCompPhysics::SetAsStaticCollider() {
    _isStaticItem = true;
    if (_rb) _rb->SetBodyType(engine::BodyType2D::Static);
}

void ItemCompPhysics::SetGravityScale(float scale) {
    if (_rb) _rb->SetGravityScale(scale);
}

void ItemCompPhysics::EnablePhysics(bool enable) {
    const LayerMaskConstants& layers = LayerMaskConstants::Instance();
    _isPhysicsEnabled = enable;
    // Only the item's own object changes layer: what it holds keeps its own.
    GetEntity().SetLayer(enable ? layers.PhysicsLayer : layers.DefaultLayer);
    if (_isStaticItem || !_rb) return;
    if (enable) {
        _rb->SetBodyType(engine::BodyType2D::Dynamic);
    } else {
        _rb->SetBodyType(engine::BodyType2D::Kinematic);
        _rb->SetVelocity({0.0f, 0.0f});
        _rb->SetAngularVelocity(0.0f);
    }
}

void ItemCompPhysics::NotifyWillPlaceItem(ActionAreaCompPhysics& area) {
    if (!_collider) return;
    OnPhysicsWillPlaceItem.Raise(area);
    // The item is still kinematic and on its old layer here: only what already lies in the area counts.
    auto& buffer = Physics2DContext::Collider2DArray();
    const std::vector<engine::Ref<engine::Collider2D>> found =
        _collider->Overlapping(Physics2DContext::PhysicsContactFilter2D());
    int count = 0;
    for (const auto& collider : found) {
        if (count == Physics2DContext::ColliderCapacity) break;
        buffer[static_cast<size_t>(count++)] = collider;
    }
    if (count > 0)
        OnPhysicsItemFirstContactWithOthers.Raise(std::span<const engine::Ref<engine::Collider2D>>(buffer), count);
    Physics2DContext::ResetCollider2DArray(count);
}

void ItemCompPhysics::NotifyItemPlaced(ActionAreaCompPhysics& area) {
    OnPhysicsItemPlaced.Raise(area);
}

void ItemCompPhysics::NotifyItemDetached(ActionAreaCompPhysics& area) {
    OnPhysicsItemDetached.Raise(area);
}

void ItemCompPhysics::OnCollisionEnter2D(const engine::Collision2D& collision) {
    OnPhysicsCollisionEnter2D.Raise(collision);
}

void ItemCompPhysics::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetEntity().CompareTag(KillZoneTag) || !_itemDraggable) return;
    // What the player set out leaves for good, with whatever it holds: the inventory no longer counts it, or it
    // would be owned yet neither in the room nor on the list. Read before the orphaning drops the rows.
    std::vector<engine::Ref<ItemDraggable>> items;
    _itemDraggable->GetAttachedObjects<ItemDraggable>(items, true);
    std::erase_if(items, [](const engine::Ref<ItemDraggable>& item) { return !item || !item->NSSUserSpawned(); });
    LocalSceneManager::StaticNotifyOrphanItem(*_itemDraggable, false);
    for (const engine::Ref<ItemDraggable>& item : items)
        if (item) LocalSceneManager::GiveAwayFromInventory(*item);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemCompPhysics)
