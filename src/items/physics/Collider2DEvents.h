#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collision2D.h"

namespace QV::Brel::Core {

/// Passes on the collisions of its body, for components that listen from elsewhere.
class Collider2DEvents : public engine::Component, public engine::ICollisionHandler2D {
public:
    static void Describe(engine::Type<Collider2DEvents>& type);

    engine::Event<const engine::Collision2D&> OnEnter;
    engine::Event<const engine::Collision2D&> OnExit;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override { OnEnter.Raise(collision); }
    void OnCollisionExit2D(const engine::Collision2D& collision) override { OnExit.Raise(collision); }
};

} // namespace QV::Brel::Core
