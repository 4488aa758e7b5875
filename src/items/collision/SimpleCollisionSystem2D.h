#pragma once

#include <utility>
#include <vector>

#include "framework/kernel/SingleBehaviour.h"
#include "items/collision/PositionProjector2D.h"
#include "items/collision/SimpleCollider2D.h"

namespace QV::Brel::Core {

class SimpleCollisionBody2D;

/// A small collision system beside the dynamics: on every fixed step each registered body's triangles are tested
/// against every other registered collider's, and the body hears enter, stay and exit. Positions reach the plane
/// through the projector of their layer. One per scene, made there when first needed.
class SimpleCollisionSystem2D
    : public JX::FromBrel::Utils::SingleBehaviour<SimpleCollisionSystem2D,
                                                  JX::FromBrel::Utils::InSceneAutoCreateSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<SimpleCollisionSystem2D>& type);

    void RegisterCollider(SimpleCollider2D& collider);
    void UnregisterCollider(SimpleCollider2D& collider);
    // A new body starts touching nothing; an unregistered one ends its contacts without exits.
    void RegisterCollisionBody(SimpleCollisionBody2D& body);
    void UnregisterCollisionBody(SimpleCollisionBody2D& body);
    void RegisterProjector(PositionProjector2D& projector);
    void UnregisterProjector(PositionProjector2D& projector);

    // Through the first projector that serves the layer; (0, 0) without one.
    engine::Vector2 Transform(int layer, engine::Vector3 worldPosition) const;
    // Appends each other collider that a triangle of `testCollider` overlaps, once per such triangle.
    void OverlapColliderNoAlloc(SimpleCollider2D& testCollider, std::vector<engine::Ref<SimpleCollider2D>>& results);
    void OverlapColliderNoAlloc(SimpleCollider2D& testCollider, const Utility::Geom::Triangle2D& testTriangle,
                                std::vector<engine::Ref<SimpleCollider2D>>& results);

    // One step of testing; the fixed step runs it.
    void Step();
    bool IsRegistered(const SimpleCollider2D& collider) const;
    bool IsRegistered(const SimpleCollisionBody2D& body) const;
    // What a registered body touches now.
    const std::vector<engine::Ref<SimpleCollider2D>>* Contacts(const SimpleCollisionBody2D& body) const;

private:
    void OnFixedUpdate() override { Step(); }
    void StepBody(SimpleCollisionBody2D& body);
    std::vector<engine::Ref<SimpleCollider2D>>* ContactsOf(const SimpleCollisionBody2D& body);

    std::vector<engine::Ref<SimpleCollider2D>> _colliders;
    // Each body with the colliders it touches, in the order they were met.
    std::vector<std::pair<engine::Ref<SimpleCollisionBody2D>, std::vector<engine::Ref<SimpleCollider2D>>>> _bodies;
    std::vector<engine::Ref<PositionProjector2D>> _projectors;
};

} // namespace QV::Brel::Core
