#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// What a collision handler hears: the collider it met, its own collider, and where they touched. The normal points
/// from the other collider towards this one.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody; // the other collider's body, if any
    std::vector<Vector2> points;
    Vector2 normal;
};

/// Implemented by components that want to hear contacts of the colliders on their entity (or on the colliders that
/// their body carries). Calls come after the fixed step, never from inside it.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
};

} // namespace engine
