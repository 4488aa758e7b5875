#pragma once

#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "items/collision/SimpleCollisionBody2D.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its receiver when the body starts touching another simple collider. A graph's failure
/// reaches the collision system.
class SimpleCollisionBody2DGraphCustomEventProxy : public GraphCustomEventProxy<SimpleCollisionBody2D> {
public:
    static void Describe(engine::Type<SimpleCollisionBody2DGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleEnter(SimpleCollider2D& other);
};

} // namespace QV::Brel::Core::VisualScripting
