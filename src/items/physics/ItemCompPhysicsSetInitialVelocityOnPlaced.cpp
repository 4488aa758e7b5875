/*
 * Measures how far an item moves in each dragged frame and turns the last such step into an
 * impulse and a spin when the item is handed to physics. Drag events open and close the measuring,
 * OnUpdate records, and the placed event consumes. Graph variables can suppress the throw by its
 * trigger number.
 */
#include "items/physics/ItemCompPhysicsSetInitialVelocityOnPlaced.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/draggable/ItemDraggable.h"
#include "items/physics/ItemCompPhysics.h"
#include "items/physics/ItemCompPhysicsContext.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

using Self = ItemCompPhysicsSetInitialVelocityOnPlaced;

void Self::Describe(engine::Type<Self>& type) {
    type.Requires<ItemCompPhysics>()
        .Field("_forceRange", &Self::_forceRange)
        .Field("_torqueAmplifier", &Self::_torqueAmplifier)
        .Field("_triggerCount", &Self::_triggerCount);
}

void Self::OnMade() {
    _itemComp = GetComponent<ItemCompPhysics>();
    _item = GetComponent<ItemDraggable>();
}

void Self::OnEnable() {
    if (_item) {
        _item->OnItemDragStart.Add(this, &Self::HandleDragStart);
        _item->OnItemDragEnd.Add(this, &Self::HandleDragEnd);
    }
    if (_itemComp) _itemComp->OnPhysicsItemPlaced.Add(this, &Self::HandlePlaced);
}

void Self::OnDisable() {
    if (_item) {
        _item->OnItemDragStart.Remove(this, &Self::HandleDragStart);
        _item->OnItemDragEnd.Remove(this, &Self::HandleDragEnd);
    }
    if (_itemComp) _itemComp->OnPhysicsItemPlaced.Remove(this, &Self::HandlePlaced);
}

void Self::HandleDragStart(ItemDraggable&) {
    _dragging = true;
    // Taken at the grip so that the first step is not measured from where an earlier drag ended.
    _lastPosition = GetTransform().Position();
}

void Self::HandleDragEnd(ItemDraggable&) {
    // Only the flag changes; the last displacement stays, because HandlePlaced still needs it
    // afterwards.
    _dragging = false;
}

void Self::OnUpdate() {
    if (!_dragging) return;
    const engine::Vector3 position = GetTransform().Position();
    _force = position - _lastPosition;
    _lastPosition = position;
}

void Self::HandlePlaced(ActionAreaCompPhysics&) {
    // Returns before the counter, so restored items do not use up the first trigger number.
    if (LocalSceneManager::NSSIsLoading()) return;
    const int trigger = _triggerCount++;
    if (ItemCompPhysicsContext::CheckDisabled(GetEntity(), ItemCompPhysicsContext::SetInitialVelocityOnPlaced, trigger))
        return;
    engine::Rigidbody2D* body = _itemComp ? _itemComp->Rigidbody2D() : nullptr;
    if (!body) return;
    const float length = _force.Magnitude();
    // Below this length the direction is set to zero, which avoids dividing by zero and makes both
    // impulse and spin vanish, whatever speed the clamp yields.
    const bool moved = length > 0.00001f;
    const engine::Vector2 direction =
        moved ? engine::Vector2{_force.x / length, _force.y / length} : engine::Vector2{0.0f, 0.0f};
    const float frame = engine::Time::DeltaTime();
    // Distance over frame time, held within the range: 0.05 units in 0.02 seconds is 2.5 a second,
    // cut to 2 by the default range. A frame time of zero takes the upper limit. The range's x
    // must not exceed its y, as std::clamp requires.
    const float speed = std::clamp(frame > 0.0f ? length / frame : _forceRange.y, _forceRange.x, _forceRange.y);
    // An impulse changes velocity by its size divided by the mass. With direction (0.6, 0.8),
    // speed 2 and amplifier 1, the impulse is (1.2, 1.6) and the torque is -1.6; an upward throw
    // spins clockwise and a purely sideways one not at all.
    body->AddForce(direction * speed, engine::ForceMode2D::Impulse);
    // The z of the impulse crossed with the x axis.
    body->AddTorque(_torqueAmplifier * -(direction.y * speed), engine::ForceMode2D::Impulse);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemCompPhysicsSetInitialVelocityOnPlaced)
