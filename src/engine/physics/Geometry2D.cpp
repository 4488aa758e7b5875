/*
 * Answers distance, containment and ray questions about points, segments and convex hulls in the
 * plane. MakeConvex brings points into the form the hull functions rely on: a counter-clockwise
 * polygon, a segment or a single point. InsideConvexPolygon and RayConvex take the outside from
 * that winding and would answer wrongly for the reverse. ForEachEdge lets the distance functions
 * treat all three forms alike, and RayRounded splits a grown hull into parts for the simpler ray
 * functions.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry2d {

namespace {

// Positive for counter-clockwise order, negative for clockwise. The square (0,0), (1,0), (1,1),
// (0,1) gives cross products 0, 1, 1, 0, and half their sum is 1.
float SignedArea(std::span<const Vector2> points) {
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i)
        area += Cross(points[i], points[(i + 1) % points.size()]);
    return area * 0.5f;
}

// The edges of a hull, a point counting as a segment of no length.
template <typename Visit>
void ForEachEdge(std::span<const Vector2> hull, Visit visit) {
    if (hull.size() == 1) {
        visit(hull[0], hull[0]);
    } else if (hull.size() == 2) {
        // The loop below would visit this single edge twice, once in each direction.
        visit(hull[0], hull[1]);
    } else {
        for (size_t i = 0; i < hull.size(); ++i)
            visit(hull[i], hull[(i + 1) % hull.size()]);
    }
}

bool InsideConvexPolygon(Vector2 point, std::span<const Vector2> hull) {
    if (hull.size() < 3) return false;
    for (size_t i = 0; i < hull.size(); ++i) {
        // Negative means right of the edge, which is outside; zero passes, so points on the
        // boundary count as inside.
        if (Cross(hull[(i + 1) % hull.size()] - hull[i], point - hull[i]) < 0.0f) return false;
    }
    return true;
}

} // namespace

Vector2 ClosestOnSegment(Vector2 point, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float length2 = ab.SqrMagnitude();
    // Guards the division below: a segment of no length has only the one point.
    if (length2 <= 0.0f) return a;
    // From (0,0) to (4,0), the point (5,3) gives 20 / 16 = 1.25, clamped to 1, so the end (4,0) is
    // closest.
    float t = std::clamp(Vector2::Dot(point - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

float SegmentDistance(Vector2 point, Vector2 a, Vector2 b) {
    return Vector2::Distance(point, ClosestOnSegment(point, a, b));
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // A proper crossing has the ends of each segment strictly on opposite sides of the other; a
    // zero product falls through to the distance tests.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Touching and collinear cases.
    return SegmentDistance(c, a, b) <= Tolerance || SegmentDistance(d, a, b) <= Tolerance ||
           SegmentDistance(a, c, d) <= Tolerance || SegmentDistance(b, c, d) <= Tolerance;
}

// Expects the corners in order around a convex outline: a polygon with area is at most reversed,
// and no corner is sorted or dropped.
std::vector<Vector2> MakeConvex(std::vector<Vector2> points) {
    if (points.size() >= 3) {
        float area = SignedArea(points);
        float extent = 0.0f;
        for (Vector2 p : points)
            extent = std::max(extent, (p - points[0]).SqrMagnitude());
        // Area is weighed against a squared length, so the test does not depend on scale: with the
        // farthest corner 10 away, an area up to 1e-5 counts as collapsed.
        if (std::fabs(area) > 1e-7f * extent) {
            if (area < 0.0f) std::reverse(points.begin(), points.end());
            return points;
        }
    }
    // Collapsed (zero scale on an axis): keep the two points farthest apart.
    if (points.empty()) return points;
    size_t bestA = 0, bestB = 0;
    float best = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            float d = (points[i] - points[j]).SqrMagnitude();
            if (d > best) best = d, bestA = i, bestB = j;
        }
    }
    if (best <= 0.0f) return {points[0]};
    return {points[bestA], points[bestB]};
}

float ConvexDistance(Vector2 point, std::span<const Vector2> hull) {
    if (InsideConvexPolygon(point, hull)) return 0.0f;
    // Stays infinite for an empty hull, which has no edges to visit.
    float best = Mathf::Infinity;
    ForEachEdge(hull, [&](Vector2 a, Vector2 b) { best = std::min(best, SegmentDistance(point, a, b)); });
    return best;
}

Vector2 ClosestOnConvex(Vector2 point, std::span<const Vector2> hull) {
    if (InsideConvexPolygon(point, hull)) return point;
    float best = Mathf::Infinity;
    Vector2 closest = point;
    ForEachEdge(hull, [&](Vector2 a, Vector2 b) {
        Vector2 c = ClosestOnSegment(point, a, b);
        float d = (c - point).SqrMagnitude();
        if (d < best) best = d, closest = c;
    });
    return closest;
}

float ConvexDistance(std::span<const Vector2> a, std::span<const Vector2> b) {
    if (a.empty() || b.empty()) return Mathf::Infinity;
    // Catches one hull lying wholly within the other, where no edges cross; without it the gap
    // between the outlines would be returned.
    if (InsideConvexPolygon(b[0], a) || InsideConvexPolygon(a[0], b)) return 0.0f;
    float best = Mathf::Infinity;
    ForEachEdge(a, [&](Vector2 a0, Vector2 a1) {
        ForEachEdge(b, [&](Vector2 b0, Vector2 b1) {
            // The visitor cannot stop the loops, so a crossing is noted as exactly zero and tested
            // afterwards.
            if (SegmentsIntersect(a0, a1, b0, b1)) best = 0.0f;
        });
    });
    if (best == 0.0f) return 0.0f;
    // For hulls that are apart, the smallest distance is reached at a corner of one of them, so
    // corners against edges, both ways, are enough.
    ForEachEdge(b, [&](Vector2 b0, Vector2 b1) {
        for (Vector2 p : a)
            best = std::min(best, SegmentDistance(p, b0, b1));
    });
    ForEachEdge(a, [&](Vector2 a0, Vector2 a1) {
        for (Vector2 p : b)
            best = std::min(best, SegmentDistance(p, a0, a1));
    });
    return best;
}

bool InsideOutline(Vector2 point, std::span<const Vector2> outline) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        Vector2 a = outline[i], b = outline[j];
        // An end level with the point counts as not above, so a corner shared by two edges is not
        // crossed twice. Level edges are skipped, which keeps the divisor below from being zero.
        if ((a.y > point.y) != (b.y > point.y)) {
            float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < x) inside = !inside;
        }
    }
    return inside;
}

std::optional<RayEntry> RayCircle(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center, float radius) {
    Vector2 m = origin - center;
    float b = Vector2::Dot(m, direction);
    float c = m.SqrMagnitude() - radius * radius;
    // Starting inside or on the circle is a hit at distance 0, with the normal facing back along
    // the ray.
    if (c <= 0.0f) return RayEntry{0.0f, -direction};
    if (b > 0.0f) return std::nullopt;
    float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    // The nearer root. From (0,0) along (1,0) to a circle at (5,0) of radius 2: b = -5, c = 21,
    // the discriminant is 4 and t = 5 - 2 = 3.
    float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    t = std::max(t, 0.0f);
    Vector2 normal = (origin + direction * t - center).Normalized();
    return RayEntry{t, normal};
}

std::optional<RayEntry> RaySegment(Vector2 origin, Vector2 direction, float maxDistance, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float denominator = Cross(direction, ab);
    Vector2 toA = a - origin;
    if (std::fabs(denominator) <= 1e-12f) {
        // Parallel: only a collinear segment ahead of the origin is met, at its nearer end.
        if (std::fabs(Cross(toA, direction)) > Tolerance) return std::nullopt;
        float ta = Vector2::Dot(toA, direction), tb = Vector2::Dot(b - origin, direction);
        if (ta > tb) std::swap(ta, tb);
        if (tb < 0.0f || ta > maxDistance) return std::nullopt;
        return RayEntry{std::max(ta, 0.0f), -direction};
    }
    // Solves origin + direction * t = a + ab * u. From (0,0) along (1,0) to the segment
    // (2,-1)-(2,1): t = 4 / 2 = 2 and u = 1 / 2.
    float t = Cross(toA, ab) / denominator;
    float u = Cross(toA, direction) / denominator;
    if (t < 0.0f || t > maxDistance || u < 0.0f || u > 1.0f) return std::nullopt;
    Vector2 normal = Vector2(ab.y, -ab.x).Normalized();
    // A segment has no inside, so the normal is turned to face the ray.
    if (Vector2::Dot(normal, direction) > 0.0f) normal = -normal;
    return RayEntry{t, normal};
}

std::optional<RayEntry> RayConvex(Vector2 origin, Vector2 direction, float maxDistance, std::span<const Vector2> hull) {
    if (hull.size() == 1) return std::nullopt;
    if (hull.size() == 2) return RaySegment(origin, direction, maxDistance, hull[0], hull[1]);
    // Clips the ray by the half-plane of each edge, keeping the latest entry and the earliest
    // exit; it misses once they pass each other. An origin inside leaves enter at 0 and the normal
    // reversed along the ray.
    float enter = 0.0f, exit = maxDistance;
    Vector2 enterNormal = -direction;
    for (size_t i = 0; i < hull.size(); ++i) {
        Vector2 a = hull[i], edge = hull[(i + 1) % hull.size()] - a;
        Vector2 normal = Vector2(edge.y, -edge.x).Normalized();
        float numerator = Vector2::Dot(normal, a - origin);
        float denominator = Vector2::Dot(normal, direction);
        if (denominator == 0.0f) {
            // Parallel to this edge and outside it, so no other edge can make it a hit.
            if (numerator < 0.0f) return std::nullopt;
            continue;
        }
        float t = numerator / denominator;
        if (denominator < 0.0f) {
            if (t > enter) enter = t, enterNormal = normal;
        } else {
            exit = std::min(exit, t);
        }
        if (enter > exit) return std::nullopt;
    }
    return RayEntry{enter, enterNormal};
}

std::optional<RayEntry> RayRounded(Vector2 origin, Vector2 direction, float maxDistance, std::span<const Vector2> hull,
                                   float radius) {
    if (radius <= 0.0f) return RayConvex(origin, direction, maxDistance, hull);
    // The grown hull is the union of the hull, a band along each edge and a disc at each corner; a ray enters a
    // union where it enters the nearest part.
    std::optional<RayEntry> best;
    auto keep = [&](std::optional<RayEntry> entry) {
        if (entry && (!best || entry->distance < best->distance)) best = entry;
    };
    if (hull.size() >= 3) keep(RayConvex(origin, direction, maxDistance, hull));
    ForEachEdge(hull, [&](Vector2 a, Vector2 b) {
        Vector2 edge = b - a;
        // An edge of no length has no direction for a band; the corner discs cover it.
        if (edge.SqrMagnitude() <= 0.0f) return;
        Vector2 n = Vector2(edge.y, -edge.x).Normalized() * radius;
        Vector2 band[4] = {a - n, b - n, b + n, a + n};
        // RayConvex needs counter-clockwise corners. For an edge along +x, n points to -y, so the
        // band as listed runs right along the top and then down, which is clockwise.
        if (Cross(band[1] - band[0], band[2] - band[1]) < 0.0f) std::reverse(std::begin(band), std::end(band));
        keep(RayConvex(origin, direction, maxDistance, band));
    });
    for (Vector2 corner : hull)
        keep(RayCircle(origin, direction, maxDistance, corner, radius));
    return best;
}

} // namespace engine::geometry2d
