#pragma once

#include <functional>
#include <optional>

#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

/// A registered collider, with its shape placed for the last transform it was asked at.
struct PhysicsWorld2D::ColliderRecord {
    uint32_t generation = 1;
    bool alive = false;
    uint64_t serial = 0; // creation order, which breaks ties in results
    ColliderDesc2D desc;
    std::function<Matrix4x4()> source;
    uint32_t shapeVersion = 0;

    Matrix4x4 Transform() const { return source ? source() : desc.transform; }
    const WorldShape2D& Placed() const {
        Matrix4x4 transform = Transform();
        if (!_placedFor || !(*_placedFor == transform) || _placedVersion != shapeVersion) {
            _placed = WorldShape2D::Place(desc.shape, transform);
            _bounds = _placed.Bounds();
            _placedFor = transform;
            _placedVersion = shapeVersion;
        }
        return _placed;
    }
    const Rect& PlacedBounds() const {
        Placed();
        return _bounds;
    }

private:
    mutable std::optional<Matrix4x4> _placedFor;
    mutable uint32_t _placedVersion = 0;
    mutable WorldShape2D _placed;
    mutable Rect _bounds;
};

} // namespace engine
