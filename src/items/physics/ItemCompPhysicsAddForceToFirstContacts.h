#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "items/physics/ItemCompPhysics.h"

namespace QV::Brel::Core {

/// Gives an arrival some life: the bodies that an item lands on are pushed away from it.
class ItemCompPhysicsAddForceToFirstContacts : public engine::Component {
public:
    static void Describe(engine::Type<ItemCompPhysicsAddForceToFirstContacts>& type);

    int TriggerCount() const { return _triggerCount; }
    void SetForce(float force) { _force = force; }

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleFirstContacts(std::span<const engine::Ref<engine::Collider2D>> colliders, int count);

    float _force = 1.0f;
    engine::ForceMode2D _forceMode = engine::ForceMode2D::Impulse;
    int _triggerCount = 0;
    engine::Ref<ItemCompPhysics> _itemComp;
};

} // namespace QV::Brel::Core
