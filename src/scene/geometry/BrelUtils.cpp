/*
 * Implements the scene layer's 2D geometry, random picks, texture cropping and bounds conversion
 * as stateless static functions. Collider queries first bring local points into world space, then
 * hand them to ClosestPointToPolygon, which tries PointToSegDist on one segment after another. The
 * segment and circle tests work on unit directions from Normalized, which turns a near-zero vector
 * into zero. Both bounds functions share FaceBox and differ only in the direction of the transform
 * they pass in.
 */
#include "scene/geometry/BrelUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace QV::Brel::Core {

using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 Normalized(Vector2 v) {
    float length = v.Magnitude();
    return length > 0.00001f ? v / length : Vector2::Zero();
}

// Engine-style "approximately equal": relative to the larger size, with a floor just above zero.
bool Approximately(float a, float b) {
    // The floor keeps the right side above zero, so two zeros compare as equal despite the strict
    // "<".
    return std::fabs(a - b) <
           std::fmax(0.000001f * std::fmax(std::fabs(a), std::fabs(b)), engine::Mathf::Epsilon * 8.0f);
}

Vector2 ToWorld(const engine::Transform& transform, Vector2 local) {
    Vector3 world = transform.TransformPoint(Vector3(local.x, local.y, 0.0f));
    return {world.x, world.y};
}

// A point between the segment's ends. A vertical segment has no slope to follow, so y is drawn between its ends.
Vector2 RandomPointOnSegment(Vector2 start, Vector2 end) {
    float x = engine::Random::Range(start.x, end.x);
    // This check has to come before the slope formula, which divides by end.x - start.x. For (0,
    // 0) to (4, 2), an x of 1 gives a y of 0.5.
    if (end.x == start.x) return {x, engine::Random::Range(start.y, end.y)};
    return {x, start.y + (end.y - start.y) * (x - start.x) / (end.x - start.x)};
}

} // namespace

const std::array<std::string, 36>& BrelUtils::Chars() {
    // Positions 0 to 25 hold A to Z and 26 to 35 hold the digits 0 to 9.
    static const std::array<std::string, 36> chars = [] {
        std::array<std::string, 36> all;
        for (int i = 0; i < 26; ++i)
            all[i] = std::string(1, static_cast<char>('A' + i));
        for (int i = 0; i < 10; ++i)
            all[26 + i] = std::string(1, static_cast<char>('0' + i));
        return all;
    }();
    return chars;
}

std::string BrelUtils::RandomString(int length) {
    std::string text;
    // The draw relies on the integer Range leaving out its upper bound, since 36 would lie past
    // the end of the table.
    for (int i = 0; i < length; ++i)
        text += Chars()[engine::Random::Range(0, 36)];
    return text;
}

engine::ParticleSystem& BrelUtils::InstantiateParticle(const engine::ParticleSystem& particleTemplate,
                                                       engine::Entity* parent) {
    engine::Entity& copy = engine::Instantiate(particleTemplate.GetEntity(), parent);
    engine::Transform& transform = copy.GetTransform();
    transform.SetLocalPosition(Vector3::Zero());
    transform.SetLocalEulerAngles(Vector3::Zero());
    // The copy is made from the entity that carries the template's particle system, so it has the
    // component too.
    return *copy.GetComponent<engine::ParticleSystem>();
}

Vector2 BrelUtils::GetRandomPointFromLine(Vector2 start, Vector2 end) {
    return RandomPointOnSegment(start, end);
}

Vector2 BrelUtils::GetRandomPointFromEdgeCollider2d(const engine::EdgeCollider2D& edgeCollider2D) {
    const std::vector<Vector2>& points = edgeCollider2D.Points();
    // The last segment is never a candidate; a two-point collider uses its one segment.
    int i = engine::Random::Range(0, static_cast<int>(points.size()) - 2);
    Vector2 p = points.empty() ? Vector2::Zero() : points[i];
    Vector2 q = points.size() < 2 ? p : points[i + 1];
    Vector2 onLine = RandomPointOnSegment(p, q);
    // The jitter is added in local space, so the transform's scale stretches the edge radius along
    // with the line.
    Vector2 jitter = RandomInsideUnitCircle() * edgeCollider2D.EdgeRadius();
    return ToWorld(edgeCollider2D.GetTransform(), onLine + jitter);
}

std::array<Vector3, 3> BrelUtils::Get3PointPathFrom2Point(Vector3 start, Vector3 end, float middleHeight) {
    // The height is added to the midpoint of the two y values: from (0, 0) to (4, 2) with a height
    // of 3, the middle is (2, 4). Its z is 0 whatever the ends hold.
    Vector3 middle(start.x + (end.x - start.x) * 0.5f, start.y + middleHeight + (end.y - start.y) * 0.5f, 0.0f);
    return {start, middle, end};
}

// Takes a world point and compares the nearest point of each path; on a tie the earlier path wins.
// Because only outlines are searched, a point inside the polygon still gets an answer on its
// border.
Vector2 BrelUtils::FindClosestToPolygonCollider2d(const engine::PolygonCollider2D& poly, Vector2 point) {
    const engine::Transform& transform = poly.GetTransform();
    std::optional<Vector2> best;
    for (const std::vector<Vector2>& path : poly.Paths()) {
        std::vector<Vector2> world;
        world.reserve(path.size());
        for (Vector2 local : path)
            world.push_back(ToWorld(transform, local + poly.Offset()));
        Vector2 closest = ClosestPointToPolygon(world, point, false);
        if (!best || (closest - point).Magnitude() < (*best - point).Magnitude()) best = closest;
    }
    return best.value_or(Vector2::Zero());
}

Vector2 BrelUtils::FindClosestToEdgeCollider2d(const engine::EdgeCollider2D& edge, Vector2 point) {
    std::vector<Vector2> world;
    world.reserve(edge.Points().size());
    for (Vector2 local : edge.Points())
        world.push_back(ToWorld(edge.GetTransform(), local + edge.Offset()));
    // Passing true leaves the line open, so no segment joins the last point back to the first.
    return ClosestPointToPolygon(world, point, true);
}

Vector2 BrelUtils::ClosestPointToPolygon(std::span<const Vector2> polygonPoints, Vector2 point, bool isEdge) {
    float best = std::numeric_limits<float>::max();
    Vector2 answer = Vector2::Zero();
    const size_t n = polygonPoints.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = polygonPoints[i];
        // For n points a closed outline has n segments, the last one wrapping to point 0, while an
        // open line stops after n - 1.
        if (i + 1 == n && isEdge) break;
        Vector2 b = i + 1 == n ? polygonPoints[0] : polygonPoints[i + 1];
        Vector2 c = PointToSegDist(point, a, b);
        // Squared distances give the same order as real ones and save the square root.
        float distance = (c - point).SqrMagnitude();
        if (distance < best) {
            best = distance;
            answer = c;
        }
    }
    return answer;
}

Vector2 BrelUtils::PointToSegDist(Vector2 point, Vector2 point1, Vector2 point2) {
    Vector2 d = point2 - point1;
    // t is the projection scaled by the squared length, so it is compared with that and divided
    // only at the end. For (1, 5) against (0, 0) to (4, 0), t is 4 of 16, which gives (1, 0).
    // Coinciding ends make t zero and return before the division.
    float t = Vector2::Dot(point - point1, d);
    if (t <= 0.0f) return point1;
    float length = d.SqrMagnitude();
    if (t >= length) return point2;
    return point1 + d * (t / length);
}

// Finds where the two infinite lines cross, then checks that the crossing lies within both
// segments. For (0, 0) to (4, 0) and (2, -1) to (2, 1), c1 is 0, c2 is -2 and g is 1, so the
// crossing is (2, 0) and the answer is true.
bool BrelUtils::IsIntersecting(Vector2 l1Start, Vector2 l1End, Vector2 l2Start, Vector2 l2End) {
    Vector2 d1 = l1End - l1Start;
    Vector2 d2 = l2End - l2Start;
    float length1 = d1.SqrMagnitude();
    float length2 = d2.SqrMagnitude();
    Vector2 u1 = Normalized(d1);
    Vector2 u2 = Normalized(d2);
    // Compares the normals, which enclose the same angle as the directions. It has to run before
    // the division by g, which is zero for parallel lines. A segment of almost no length has a
    // zero normal and also ends here.
    if (IsParallel({-u1.y, u1.x}, {-u2.y, u2.x})) return false;
    // The second segment starting on the first one's line does not count.
    if (std::fabs((l1Start.y - l2Start.y) * u1.x - (l1Start.x - l2Start.x) * u1.y) < 0.000001f) return false;
    float c1 = l1Start.y * u1.x - l1Start.x * u1.y;
    float c2 = l2Start.y * u2.x - l2Start.x * u2.y;
    float g = u1.x * u2.y - u1.y * u2.x;
    Vector2 crossing((c1 * u2.x - u1.x * c2) / g, (c1 * u2.y - u1.y * c2) / g);
    return Vector2::Dot(d1, crossing - l1Start) > 0.0f && length1 >= (crossing - l1Start).SqrMagnitude() &&
           Vector2::Dot(d2, crossing - l2Start) > 0.0f && length2 >= (crossing - l2Start).SqrMagnitude();
}

bool BrelUtils::IsParallel(Vector2 p, Vector2 q) {
    float m = std::sqrt(p.SqrMagnitude() * q.SqrMagnitude());
    // A vector of almost no length counts as parallel to anything, which also avoids dividing by
    // zero.
    if (m < 1e-15f) return true;
    // Rounding can push the quotient just past 1, where acos gives NaN and parallel vectors would
    // fail the test below.
    float cosine = std::clamp(Vector2::Dot(p, q) / m, -1.0f, 1.0f);
    float angle = static_cast<float>(std::acos(static_cast<double>(cosine))) * 57.29578f;
    return angle == 0.0f || angle == 180.0f;
}

bool BrelUtils::IsOrthogonal(Vector2 p, Vector2 q) {
    // The product is not divided by the lengths, so longer vectors have to be closer to a right
    // angle to pass.
    return std::fabs(Vector2::Dot(p, q)) < 0.000001f;
}

bool BrelUtils::IsBetween(Vector2 a, Vector2 b, Vector2 c) {
    // c equal to b passes, while c equal to a gives a dot product of zero and fails.
    return Vector2::Dot(b - a, c - a) > 0.0f && (b - a).SqrMagnitude() >= (c - a).SqrMagnitude();
}

engine::Rect BrelUtils::CoverFitUVRect(Vector2 boxSize, Vector2 textureSize, engine::Rect uv) {
    float box = boxSize.x / boxSize.y;
    float region = uv.width * textureSize.x / (uv.height * textureSize.y);
    // A region narrower than the box keeps its width and loses height evenly at top and bottom. A
    // square texture with the full region in a 200 by 100 box gives (0, 0.25, 1, 0.5). Equal
    // ratios fall through to the other case with a factor of 1, leaving the region unchanged.
    if (region < box)
        return {uv.x, uv.y + uv.height * (1.0f - region / box) * 0.5f, uv.width, uv.height * (region / box)};
    return {uv.x + uv.width * (1.0f - box / region) * 0.5f, uv.y, uv.width * (box / region), uv.height};
}

void BrelUtils::SetRawImageAndUpdateUVRect(engine::RawImage& rawImage, std::shared_ptr<engine::Texture> texture,
                                           engine::Rect textureUVRect) {
    rawImage.SetTexture(texture);
    if (!texture) return;
    engine::Rect box = rawImage.Rect().GetRect();
    rawImage.SetUVRect(CoverFitUVRect({box.width, box.height},
                                      {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                                      textureUVRect));
}

float BrelUtils::Remap(float a, float b, float rA, float rB, float t) {
    // Maps t from the range rA to rB onto a to b: Remap(0, 10, 2, 4, 3) is 5. These early returns
    // also cover rA equal to rB, so the division never sees a zero width there.
    if (t >= rB) return b;
    if (t <= rA) return a;
    return a + (b - a) * std::clamp((t - rA) / (rB - rA), 0.0f, 1.0f);
}

std::optional<std::vector<Vector2>> BrelUtils::SolveRayIntersectsCircle(Vector2 p, Vector2 dir, Vector2 center,
                                                                        float r) {
    Vector2 u = Normalized(dir);
    // s may be negative, so crossings behind p count too. With p (0, 0), dir (1, 0), center (5, 3)
    // and r 5, foot is (5, 0), h is 3 and w is 4, giving (9, 0) and then (1, 0), the one farther
    // along dir first.
    float s = Vector2::Dot(center - p, u);
    Vector2 foot = p + u * s;
    float h = (center - p - u * s).Magnitude();
    // A miss leaves here, which keeps the value under the square root below from going negative.
    if (r < h) return std::nullopt;
    if (Approximately(r, h)) return std::vector<Vector2>{foot};
    float w = std::sqrt(r * r - h * h);
    return std::vector<Vector2>{foot + u * w, foot - u * w};
}

namespace {

// point has to apply translation and vector must not, since x, y and z are offsets from the moved
// centre. A square with extents of 1, turned by 45 degrees, comes out with extents of about 0.71,
// where its corners would reach 1.41.
template <class Point, class Vec>
engine::Bounds FaceBox(Vector3 centre, Vector3 extents, Point point, Vec vector) {
    Vector3 c = point(centre);
    Vector3 x = vector(Vector3(extents.x, 0.0f, 0.0f));
    Vector3 y = vector(Vector3(0.0f, extents.y, 0.0f));
    Vector3 z = vector(Vector3(0.0f, 0.0f, extents.z));
    // Starting at the transformed centre rather than the origin keeps the origin out of the box.
    engine::Bounds box{c, Vector3::Zero()};
    for (Vector3 face : {c + x, c - x, c + y, c - y, c + z, c - z})
        box.Encapsulate(face);
    return box;
}

} // namespace

engine::Bounds BrelUtils::InverseTransformBounds(const engine::Transform& transform, const engine::Bounds& bounds) {
    engine::Matrix4x4 toLocal = transform.WorldToLocal();
    return FaceBox(
        bounds.center, bounds.extents, [&](Vector3 v) { return toLocal.MultiplyPoint3x4(v); },
        [&](Vector3 v) { return toLocal.MultiplyVector(v); });
}

engine::Bounds BrelUtils::TransformBounds(const engine::Transform& transform, const engine::Bounds& localBounds) {
    return FaceBox(
        localBounds.center, localBounds.extents, [&](Vector3 v) { return transform.TransformPoint(v); },
        [&](Vector3 v) { return transform.TransformVector(v); });
}

Vector2 BrelUtils::RandomInsideUnitCircle() {
    // Draws from the surrounding square until a point falls inside the circle, which keeps the
    // density even. About 79 percent of draws pass, so the loop rarely runs long.
    while (true) {
        Vector2 candidate(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f));
        if (candidate.SqrMagnitude() <= 1.0f) return candidate;
    }
}

} // namespace QV::Brel::Core
