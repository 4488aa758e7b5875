/*
 * Describes flat rectangles by corner and size, and boxes by centre and half size. Both work out
 * their edges on demand, so changing a position field moves the whole shape. Edges belong to the
 * shape in the tests and in ClosestPoint.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// An axis-aligned rectangle from its lower left corner.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    // The corners are not sorted, so a max below min gives a negative size, and Contains then
    // finds no point.
    static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Size() const { return {width, height}; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    // Touching counts: spans 0 to 1 and 1 to 2 overlap at 1.
    bool Overlaps(const Rect& other) const {
        return other.x <= x + width && other.x + other.width >= x && other.y <= y + height &&
               other.y + other.height >= y;
    }
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

/// An axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    // Grows through the corners because centre and extents both shift. A box from -1 to 1 in x
    // that takes in x = 3 becomes -1 to 3, with centre 1 and extent 2. A default Bounds is a point
    // at the origin, so start from the first real point or the origin stays inside.
    void Encapsulate(Vector3 point) { *this = MinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = MinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }
    // Clamps each axis on its own; a point already inside comes back unchanged.
    Vector3 ClosestPoint(Vector3 point) const { return Vector3::Max(Min(), Vector3::Min(Max(), point)); }
    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

} // namespace engine
