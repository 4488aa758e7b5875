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
    // A watched source's owner says when it moved (MarkMoved), so the placed shape is kept until then; any other
    // source is asked again at every use.
    bool watched = false;
    uint64_t moves = 0; // grows with every move and new shape that the world hears of
    uint32_t shapeVersion = 0;
    bool queued = false; // waits in the world's list of colliders whose bounds are out of date

    // True when the placed shape is known to fit the transform without asking the source.
    bool Settled() const { return _placedFor && _placedMoves == moves && _placedVersion == shapeVersion; }
    Matrix4x4 Transform() const {
        if (!source) return desc.transform;
        return watched && Settled() ? *_placedFor : source();
    }
    const WorldShape2D& Placed() const {
        if ((watched || !source) && Settled()) return _placed;
        Matrix4x4 transform = Transform();
        if (!_placedFor || !(*_placedFor == transform) || _placedVersion != shapeVersion) {
            _placed = WorldShape2D::Place(desc.shape, transform);
            _bounds = _placed.Bounds();
            _placedFor = transform;
            _placedVersion = shapeVersion;
        }
        _placedMoves = moves;
        return _placed;
    }
    const Rect& PlacedBounds() const {
        Placed();
        return _bounds;
    }

private:
    mutable std::optional<Matrix4x4> _placedFor;
    mutable uint32_t _placedVersion = 0;
    mutable uint64_t _placedMoves = 0;
    mutable WorldShape2D _placed;
    mutable Rect _bounds;
};

} // namespace engine
