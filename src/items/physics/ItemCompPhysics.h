#pragma once

#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

class ActionAreaCompPhysics;

/// An item's side of the hand-over to the 2D dynamics: a physics area switches it on when the item comes to rest
/// there (dynamic body on the physics layer) and off when it leaves (kinematic, still, default layer). It tells
/// listeners and graphs about each step, about the bodies the item lands on, and about its collisions; a trigger
/// tagged "KillZone" takes the item out of the scene.
class ItemCompPhysics : public engine::Component, public engine::ICollisionHandler2D {
public:
    static void Describe(engine::Type<ItemCompPhysics>& type);

    static constexpr std::string_view KillZoneTag = "KillZone";

    using AreaEvent = engine::Event<ActionAreaCompPhysics&>;
    AreaEvent OnPhysicsWillPlaceItem;
    AreaEvent OnPhysicsItemPlaced;
    AreaEvent OnPhysicsItemDetached;
    // The shared result buffer of the arrival test and how many of its entries count; valid only during the call.
    engine::Event<std::span<const engine::Ref<engine::Collider2D>>, int> OnPhysicsItemFirstContactWithOthers;
    engine::Event<const engine::Collision2D&> OnPhysicsCollisionEnter2D;

    void EnablePhysics(bool enable);
    // The body stays static: physics only moves the item between layers.
    void SetAsStaticCollider();
    void SetGravityScale(float scale);
    // Raises the will-place event and tests the collider for bodies already there; nothing without a collider.
    void NotifyWillPlaceItem(ActionAreaCompPhysics& area);
    void NotifyItemPlaced(ActionAreaCompPhysics& area);
    void NotifyItemDetached(ActionAreaCompPhysics& area);

    bool IsPhysicsEnabled() const { return _isPhysicsEnabled; }
    bool IsStaticItem() const { return _isStaticItem; }
    ItemDraggable* GetItemDraggable() const { return _itemDraggable.Get(); }
    engine::Rigidbody2D* Rigidbody2D() const { return _rb.Get(); }
    engine::Collider2D* Collider() const { return _collider.Get(); }
    void SetCollider(engine::Ref<engine::Collider2D> collider) { _collider = std::move(collider); }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void OnMade() override;

    engine::Ref<engine::Collider2D> _collider;
    bool _isPhysicsEnabled = false;
    engine::Ref<ItemDraggable> _itemDraggable;
    engine::Ref<engine::Rigidbody2D> _rb;
    bool _isStaticItem = false;
};

} // namespace QV::Brel::Core
