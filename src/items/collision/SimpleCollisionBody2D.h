#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "items/collision/SimpleCollider2D.h"

namespace QV::Brel::Core {

/// A simple collider that wants to hear what it touches: enter, stay (every step) and exit, each with the other
/// collider. Disabling it ends its contacts without exits.
class SimpleCollisionBody2D : public engine::Component {
public:
    static void Describe(engine::Type<SimpleCollisionBody2D>& type);

    using CollisionEvent = engine::Event<SimpleCollider2D&>;
    CollisionEvent OnSimpleCollision2DEnter;
    CollisionEvent OnSimpleCollision2DStay;
    CollisionEvent OnSimpleCollision2DExit;

    SimpleCollider2D* Collider() const { return _collider.Get(); }
    void SetCollider(engine::Ref<SimpleCollider2D> collider) { _collider = std::move(collider); }

    void RaiseCollisionEnter(SimpleCollider2D& other) { OnSimpleCollision2DEnter.Raise(other); }
    void RaiseCollisionStay(SimpleCollider2D& other) { OnSimpleCollision2DStay.Raise(other); }
    void RaiseCollisionExit(SimpleCollider2D& other) { OnSimpleCollision2DExit.Raise(other); }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<SimpleCollider2D> _collider;
};

} // namespace QV::Brel::Core
