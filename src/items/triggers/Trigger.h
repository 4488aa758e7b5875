#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collision2D.h"
#include "items/physics/ItemCompPhysics.h"

namespace QV::Brel::Core::Physics {

/// Tells which physics items enter its trigger collider; other colliders, and leaving, go unreported.
class Trigger : public engine::Component, public engine::ICollisionHandler2D {
public:
    static void Describe(engine::Type<Trigger>& type);

    engine::Event<ItemCompPhysics&> OnItemEnterTrigger2D;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace QV::Brel::Core::Physics
