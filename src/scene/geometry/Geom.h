#pragma once

#include "engine/math/Vector.h"

namespace QV::Brel::Core::Utility {

/// 2D triangle tests for the simple collision system.
struct Geom {
    struct Triangle2D {
        Triangle2D() = default;
        Triangle2D(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) : A(a), B(b), C(c) {}
        engine::Vector2 A;
        engine::Vector2 B;
        engine::Vector2 C;
    };

    // Counter-clockwise.
    static bool IsTriangleVerticesOrdered2D(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
        return CrossProduct2D(b - a, c - a) > 0.0f;
    }
    static float CrossProduct2D(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }
    // Whether no vertex of t lies strictly inside the edge b->c of a triangle whose winding normal gives.
    static bool TriangleCrossLine2D(const Triangle2D& t, engine::Vector2 b, engine::Vector2 c, float normal);
    // Triangles that only touch do not intersect; a degenerate one intersects nothing; either winding works.
    static bool TriangleIntersectsTriangle2D(const Triangle2D& t0, const Triangle2D& t1);
};

} // namespace QV::Brel::Core::Utility
