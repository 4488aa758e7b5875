#pragma once

#include <optional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Shape2D.h"

namespace engine {

/// A collider's shape placed in the world by its full transform (rotation, mirroring, non-uniform scale included),
/// as rounded convex pieces or as an even-odd region; every query of the plane runs on these.
class WorldShape2D {
public:
    /// A convex hull grown by a radius: a disc, a capsule, a rounded box or a thick edge segment.
    struct Piece {
        std::vector<Vector2> hull;
        float radius = 0.0f;
    };

    static WorldShape2D Place(const Shape2D& shape, const Matrix4x4& transform);
    static WorldShape2D Point(Vector2 point);
    static WorldShape2D Circle(Vector2 center, float radius);
    static WorldShape2D Box(Vector2 center, Vector2 size, float angleDegrees);
    static WorldShape2D Capsule(Vector2 center, Vector2 size, CapsuleDirection2D direction, float angleDegrees);

    bool Contains(Vector2 point) const;
    // The point itself when it is inside.
    Vector2 ClosestPoint(Vector2 point) const;
    // A ray starting inside enters at once, at its origin.
    std::optional<geometry2d::RayEntry> Raycast(Vector2 origin, Vector2 direction, float maxDistance) const;
    bool Overlaps(const WorldShape2D& other) const;
    Rect Bounds() const;

    const std::vector<Piece>& Pieces() const { return _pieces; }
    const std::vector<std::vector<Vector2>>& Region() const { return _region; }

private:
    bool RegionContains(Vector2 point) const;
    template <typename Visit>
    void ForEachRegionEdge(Visit visit) const;

    std::vector<Piece> _pieces;
    std::vector<std::vector<Vector2>> _region;
};

} // namespace engine
