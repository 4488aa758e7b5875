/*
 * Places shapes in the world and answers queries on them. Place turns polygons into region
 * outlines and the other shapes into convex hulls with a radius; later queries use world
 * coordinates and no longer need the matrix. Containment, closest point, rays, overlap and bounds
 * each look at both forms and combine the results. Distance tests allow a small tolerance, so
 * touching counts as contact.
 */
#include "engine/physics/WorldShape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace geometry2d;

namespace {

// The matrix is indexed column first, with the translation in column 3. The point's z counts as 0
// and the resulting z is dropped, so a tilt out of the plane shortens the shape. With x scaled by
// 2 and a shift of (5, 0), (1, 1) becomes (7, 1).
Vector2 Apply(const Matrix4x4& m, Vector2 p) {
    return {m.m[0][0] * p.x + m.m[1][0] * p.y + m.m[3][0], m.m[0][1] * p.x + m.m[1][1] * p.y + m.m[3][1]};
}

// Gives where the local x (0) or y (1) axis points in the plane; its length is the scale along
// that axis.
Vector2 AxisOf(const Matrix4x4& m, int column) {
    return {m.m[column][0], m.m[column][1]};
}

// Radii follow the larger axis of the plane, as a circle stays a circle.
float RadiusScale(const Matrix4x4& m) {
    // Lengths are not negative, so mirroring leaves the radius positive. Scales of 2 and 3 turn a
    // radius of 0.5 into 1.5.
    return std::max(AxisOf(m, 0).Magnitude(), AxisOf(m, 1).Magnitude());
}

// Holds a reference to the matrix, so it must not outlive it.
struct Placer {
    const Matrix4x4& m;
    WorldShape2D::Piece Hull(std::vector<Vector2> local, float radius) const {
        for (Vector2& p : local)
            p = Apply(m, p);
        // The hull is built after the points are moved, because mirroring reverses their order.
        return {MakeConvex(std::move(local)), radius};
    }
};

} // namespace

WorldShape2D WorldShape2D::Place(const Shape2D& shape, const Matrix4x4& m) {
    WorldShape2D placed;
    Placer placer{m};
    // The chain has no final else, so a shape type added to the variant without a branch here
    // would compile and place nothing.
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, BoxShape2D>) {
                // The hull keeps the full size and the radius adds to it: a box 1 wide with an
                // edge radius of 0.25 ends up 1.5 wide.
                Vector2 h = s.size * 0.5f, o = s.offset;
                placed._pieces.push_back(placer.Hull(
                    {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}},
                    std::max(s.edgeRadius, 0.0f) * RadiusScale(m)));
            } else if constexpr (std::is_same_v<S, CircleShape2D>) {
                placed._pieces.push_back({{Apply(m, s.offset)}, std::max(s.radius, 0.0f) * RadiusScale(m)});
            } else if constexpr (std::is_same_v<S, CapsuleShape2D>) {
                // Sized in the world, so that a stretched capsule keeps round ends.
                Vector2 axisX = AxisOf(m, 0), axisY = AxisOf(m, 1);
                float width = std::fabs(s.size.x) * axisX.Magnitude(), height = std::fabs(s.size.y) * axisY.Magnitude();
                bool vertical = s.direction == CapsuleDirection2D::Vertical;
                float radius = (vertical ? width : height) * 0.5f;
                // Half the distance between the two end centres. The default 0.5 by 1 capsule,
                // unscaled, has radius 0.25 and half 0.25. A vertical one sized 2 by 1 gives 0.5 -
                // 1, clamped to 0, and becomes a disc of radius 1.
                float half = std::max(0.0f, (vertical ? height : width) * 0.5f - radius);
                // An axis scaled to zero has no direction, but half is then 0 as well, so this
                // value goes unused.
                Vector2 along = (vertical ? axisY : axisX).Normalized();
                Vector2 center = Apply(m, s.offset);
                if (half > 0.0f) {
                    placed._pieces.push_back({{center - along * half, center + along * half}, radius});
                } else {
                    placed._pieces.push_back({{center}, radius});
                }
            } else if constexpr (std::is_same_v<S, PolygonShape2D>) {
                for (const auto& path : s.paths) {
                    // Keeps empty paths out of _region; Overlaps reads path[0] without a check and
                    // relies on this.
                    if (path.empty()) continue;
                    auto& placedPath = placed._region.emplace_back();
                    for (Vector2 p : path)
                        placedPath.push_back(Apply(m, p + s.offset));
                }
            } else if constexpr (std::is_same_v<S, EdgeShape2D>) {
                float radius = std::max(s.edgeRadius, 0.0f) * RadiusScale(m);
                // A single point has no segment, so it becomes a disc of the edge radius.
                if (s.points.size() == 1) placed._pieces.push_back({{Apply(m, s.points[0] + s.offset)}, radius});
                // Writing i + 1 < size avoids the unsigned wrap of size - 1 when there are no
                // points. Three points give two segments, which share the middle point.
                for (size_t i = 0; i + 1 < s.points.size(); ++i) {
                    placed._pieces.push_back(
                        {MakeConvex({Apply(m, s.points[i] + s.offset), Apply(m, s.points[i + 1] + s.offset)}), radius});
                }
            }
        },
        shape);
    return placed;
}

WorldShape2D WorldShape2D::Point(Vector2 point) {
    // A disc of radius 0, so the point still meets shapes within the tolerance.
    return Circle(point, 0.0f);
}

WorldShape2D WorldShape2D::Circle(Vector2 center, float radius) {
    WorldShape2D shape;
    shape._pieces.push_back({{center}, std::max(radius, 0.0f)});
    return shape;
}

WorldShape2D WorldShape2D::Box(Vector2 center, Vector2 size, float angleDegrees) {
    // The scale is one, so the size given is already in world units.
    Matrix4x4 m = Matrix4x4::TRS(center, Quaternion::Euler(0.0f, 0.0f, angleDegrees), Vector3::One());
    return Place(BoxShape2D{size, {}, 0.0f}, m);
}

WorldShape2D WorldShape2D::Capsule(Vector2 center, Vector2 size, CapsuleDirection2D direction, float angleDegrees) {
    Matrix4x4 m = Matrix4x4::TRS(center, Quaternion::Euler(0.0f, 0.0f, angleDegrees), Vector3::One());
    return Place(CapsuleShape2D{size, {}, direction}, m);
}

// One point gives an edge of zero length and two give a single segment, visited once. From three
// on the outline is closed by the modulo: with four points the last edge runs from 3 to 0.
template <typename Visit>
void WorldShape2D::ForEachRegionEdge(Visit visit) const {
    for (const auto& path : _region) {
        if (path.size() == 1) visit(path[0], path[0]);
        if (path.size() == 2) visit(path[0], path[1]);
        if (path.size() < 3) continue;
        for (size_t i = 0; i < path.size(); ++i)
            visit(path[i], path[(i + 1) % path.size()]);
    }
}

bool WorldShape2D::RegionContains(Vector2 point) const {
    for (const auto& path : _region) {
        // Paths are tested one by one, so a path inside another does not cut a hole. Fewer than
        // three points enclose nothing.
        if (path.size() >= 3 && InsideOutline(point, path)) return true;
    }
    return false;
}

bool WorldShape2D::Contains(Vector2 point) const {
    if (RegionContains(point)) return true;
    bool onEdge = false;
    // Catches points on the outline and paths too short to have an inside. The visit cannot stop
    // early, so the || skips further distance work once an edge is found.
    ForEachRegionEdge([&](Vector2 a, Vector2 b) { onEdge = onEdge || SegmentDistance(point, a, b) <= Tolerance; });
    if (onEdge) return true;
    for (const Piece& piece : _pieces) {
        if (ConvexDistance(point, piece.hull) <= piece.radius + Tolerance) return true;
    }
    return false;
}

Vector2 WorldShape2D::ClosestPoint(Vector2 point) const {
    // The steps below need a point outside: there its distance to a hull exceeds the radius, so
    // moving out by the radius cannot overshoot it.
    if (Contains(point)) return point;
    float best = Mathf::Infinity;
    // A shape with no pieces and no region gives the point back.
    Vector2 closest = point;
    auto keep = [&](Vector2 candidate) {
        float d = (candidate - point).SqrMagnitude();
        if (d < best) best = d, closest = candidate;
    };
    ForEachRegionEdge([&](Vector2 a, Vector2 b) { keep(ClosestOnSegment(point, a, b)); });
    for (const Piece& piece : _pieces) {
        Vector2 core = ClosestOnConvex(point, piece.hull);
        Vector2 away = point - core;
        float length = away.Magnitude();
        // Moves from the nearest hull point towards the query point by the radius. For a disc of
        // radius 1 at the origin and the point (3, 0) this gives (1, 0). The length test avoids a
        // division by zero.
        keep(length > 0.0f ? core + away * (piece.radius / length) : core);
    }
    return closest;
}

std::optional<RayEntry> WorldShape2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance) const {
    if (Contains(origin)) return RayEntry{0.0f, -direction};
    std::optional<RayEntry> best;
    auto keep = [&](std::optional<RayEntry> entry) {
        // Keeps the nearest entry; on equal distances the earlier one stays, and region edges come
        // before pieces.
        if (entry && (!best || entry->distance < best->distance)) best = entry;
    };
    ForEachRegionEdge([&](Vector2 a, Vector2 b) { keep(RaySegment(origin, direction, maxDistance, a, b)); });
    for (const Piece& piece : _pieces)
        keep(RayRounded(origin, direction, maxDistance, piece.hull, piece.radius));
    return best;
}

bool WorldShape2D::Overlaps(const WorldShape2D& other) const {
    // Piece against piece.
    for (const Piece& a : _pieces) {
        for (const Piece& b : other._pieces) {
            // Two rounded hulls touch when their cores are no farther apart than both radii
            // together: discs of radius 0.5 and 1 meet at a centre distance of 1.5.
            if (ConvexDistance(a.hull, b.hull) <= a.radius + b.radius + Tolerance) return true;
        }
    }
    // A region meets a shape when one holds a point of the other or their boundaries come together.
    auto regionMeets = [](const WorldShape2D& region, const WorldShape2D& shape) {
        if (region._region.empty()) return false;
        for (const Piece& piece : shape._pieces) {
            // One hull point is enough: a hull that lies partly inside must come near an edge,
            // which the next test finds.
            if (region.RegionContains(piece.hull[0])) return true;
            bool near = false;
            region.ForEachRegionEdge([&](Vector2 a, Vector2 b) {
                Vector2 edge[2] = {a, b};
                near = near || ConvexDistance(edge, piece.hull) <= piece.radius + Tolerance;
            });
            if (near) return true;
        }
        for (const auto& path : shape._region) {
            // Covers an outline lying wholly inside the region, where no edges cross.
            if (region.RegionContains(path[0])) return true;
        }
        bool crossing = false;
        region.ForEachRegionEdge([&](Vector2 a, Vector2 b) {
            shape.ForEachRegionEdge(
                [&](Vector2 c, Vector2 d) { crossing = crossing || SegmentsIntersect(a, b, c, d); });
        });
        return crossing;
    };
    // Asked both ways, because the test finds the second shape inside the first but not the
    // reverse.
    return regionMeets(*this, other) || regionMeets(other, *this);
}

Rect WorldShape2D::Bounds() const {
    // Starts inside out so that the first point sets both corners. If nothing is added, min stays
    // above max and the result is a default Rect.
    Vector2 min{Mathf::Infinity, Mathf::Infinity}, max{-Mathf::Infinity, -Mathf::Infinity};
    for (const auto& path : _region) {
        for (Vector2 p : path)
            min = Vector2::Min(min, p), max = Vector2::Max(max, p);
    }
    for (const Piece& piece : _pieces) {
        // Growing each hull point by the radius on both axes is exact for a rounded hull: a disc
        // of radius 1 at (2, 3) spans (1, 2) to (3, 4).
        Vector2 r{piece.radius, piece.radius};
        for (Vector2 p : piece.hull)
            min = Vector2::Min(min, p - r), max = Vector2::Max(max, p + r);
    }
    if (min.x > max.x) return {};
    return Rect::MinMax(min, max);
}

} // namespace engine
