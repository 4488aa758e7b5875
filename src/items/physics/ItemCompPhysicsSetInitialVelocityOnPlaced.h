#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "items/physics/ActionAreaCompPhysics.h"
#include "items/physics/ItemCompPhysics.h"

namespace QV::Brel::Core {

/// Throws an item handed to physics with the speed at which the finger was moving it in the last dragged frame,
/// within a range, and spins it a little the way it flew.
class ItemCompPhysicsSetInitialVelocityOnPlaced : public engine::Component {
public:
    static void Describe(engine::Type<ItemCompPhysicsSetInitialVelocityOnPlaced>& type);

    int TriggerCount() const { return _triggerCount; }
    engine::Vector3 LastDragDisplacement() const { return _force; }
    void SetForceRange(engine::Vector2 range) { _forceRange = range; }

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void HandleDragStart(ItemDraggable& item);
    void HandleDragEnd(ItemDraggable& item);
    void HandlePlaced(ActionAreaCompPhysics& area);

    // Units a second: the slowest and the fastest throw.
    engine::Vector2 _forceRange{1.0f, 2.0f};
    float _torqueAmplifier = 1.0f;
    engine::Ref<ItemCompPhysics> _itemComp;
    engine::Ref<ItemDraggable> _item;
    engine::Vector3 _lastPosition;
    // The item's displacement during the last dragged frame.
    engine::Vector3 _force;
    bool _dragging = false;
    int _triggerCount = 0;
};

} // namespace QV::Brel::Core
