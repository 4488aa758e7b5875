#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

class Rigidbody2D;
struct ColliderHit2D;

/// A shape in the plane on this entity's transform. Queries see it at once, wherever its entity stands now; with a
/// Rigidbody2D on this entity or above, it moves with that body.
class Collider2D : public Component, private ITransformWatcher {
public:
    static void Describe(Type<Collider2D>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    // The body this collider rides on, if any.
    Ref<Rigidbody2D> AttachedRigidbody() const;

    // World bounds, also while disabled or inactive.
    Rect Bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // The point itself when inside.
    Vector2 ClosestPoint(Vector2 point) const;
    std::optional<ColliderHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity) const;
    // The other enabled colliders that overlap this one.
    std::vector<Ref<Collider2D>> Overlapping(const QueryFilter2D& filter = {}) const;

    // The shape in this collider's frame, offset included.
    virtual Shape2D Shape() const = 0;
    ColliderHandle2D Handle() const { return _handle; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Subclasses call this when a field of their shape changes.
    void ShapeChanged();

private:
    friend class Physics2D;
    // The world keeps the placed shape until the transform moves.
    void TransformMoved() override;

    bool _isTrigger = false;
    Vector2 _offset;
    ColliderHandle2D _handle;
    bool _watching = false;
    mutable Ref<Rigidbody2D> _body;
    mutable std::optional<uint64_t> _bodyFoundAt;
};

} // namespace engine
