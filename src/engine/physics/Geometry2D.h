#pragma once

#include <optional>
#include <span>

#include "engine/math/Vector.h"

namespace engine::geometry2d {

// Points this close to a boundary count as on it, so that a point on an edge is inside despite rounding.
inline constexpr float Tolerance = 1e-5f;

/// Where a ray enters a shape: the distance along its unit direction and the outward surface normal.
struct RayEntry {
    float distance = 0.0f;
    Vector2 normal;
};

inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 ClosestOnSegment(Vector2 point, Vector2 a, Vector2 b);
float SegmentDistance(Vector2 point, Vector2 a, Vector2 b);
bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

// A convex hull in counter-clockwise order: one point, a segment, or a polygon of three or more corners.
// Inside-out (mirrored) and collapsed inputs are put right.
std::vector<Vector2> MakeConvex(std::vector<Vector2> points);
// Distance from a point to a convex hull; 0 inside.
float ConvexDistance(Vector2 point, std::span<const Vector2> hull);
Vector2 ClosestOnConvex(Vector2 point, std::span<const Vector2> hull);
// Distance between two convex hulls; 0 when they touch or overlap.
float ConvexDistance(std::span<const Vector2> a, std::span<const Vector2> b);

// Even-odd crossing test of one closed outline.
bool InsideOutline(Vector2 point, std::span<const Vector2> outline);

// Rays take a unit direction; a maximum of FLT_MAX is fine, no end point is ever formed.
std::optional<RayEntry> RayCircle(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center, float radius);
std::optional<RayEntry> RaySegment(Vector2 origin, Vector2 direction, float maxDistance, Vector2 a, Vector2 b);
std::optional<RayEntry> RayConvex(Vector2 origin, Vector2 direction, float maxDistance, std::span<const Vector2> hull);
// A convex hull grown by a radius (a rounded polygon, a capsule, a disc).
std::optional<RayEntry> RayRounded(Vector2 origin, Vector2 direction, float maxDistance, std::span<const Vector2> hull,
                                   float radius);

} // namespace engine::geometry2d
