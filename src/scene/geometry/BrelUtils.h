#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "scene/kernel/GameLogger.h"

namespace engine {
class EdgeCollider2D;
class Entity;
class ParticleSystem;
class PolygonCollider2D;
class RawImage;
class Texture;
class Transform;
} // namespace engine

namespace QV::Brel::Core {

/// The scene layer's geometry and random helpers: closest points on collider outlines, segment, ray and circle
/// tests, transformed bounds, remapping, random strings, points and shuffles.
class BrelUtils {
public:
    static constexpr std::string_view ClassName = "BrelUtils";
    static const std::array<std::string, 36>& Chars();

    // Each character drawn independently from Chars; empty for a length of 0 or less.
    static std::string RandomString(int length);
    // A copy of the template's object under parent, at its local origin with no local rotation; not started.
    static engine::ParticleSystem& InstantiateParticle(const engine::ParticleSystem& particleTemplate,
                                                       engine::Entity* parent);
    // A random point of the segment; on a vertical one y is drawn between the ends.
    static engine::Vector2 GetRandomPointFromLine(engine::Vector2 start, engine::Vector2 end);
    // A world point near a random segment of the collider (never its last), spread by its edge radius.
    static engine::Vector2 GetRandomPointFromEdgeCollider2d(const engine::EdgeCollider2D& edgeCollider2D);
    static std::array<engine::Vector3, 3> Get3PointPathFrom2Point(engine::Vector3 start, engine::Vector3 end,
                                                                  float middleHeight);

    template <class T>
    static std::vector<T> SubArray(std::span<const T> data, int index, int length) {
        if (index < 0 || length < 0 || static_cast<size_t>(index) + static_cast<size_t>(length) > data.size())
            throw std::out_of_range("SubArray: the range lies outside the data");
        return std::vector<T>(data.begin() + index, data.begin() + index + length);
    }

    // Forward Fisher-Yates in place; returns the very list it was given.
    template <class T>
    static std::vector<T>& RandomArray(std::vector<T>& ar) {
        for (int i = 0; i < static_cast<int>(ar.size()); ++i)
            std::swap(ar[i], ar[engine::Random::Range(i, static_cast<int>(ar.size()))]);
        return ar;
    }
    template <class T>
    static std::span<T> RandomArray(std::span<T> ar) {
        const int count = static_cast<int>(ar.size());
        for (int i = 0; i < count; ++i)
            std::swap(ar[i], ar[engine::Random::Range(i, count)]);
        return ar;
    }

    // (minimum, maximum), folding from (max, min): pass the type's lowest and highest value. Ties keep the earlier.
    template <class R, class T, class Compare>
    static std::pair<T, T> MinMax(const R& objects, T min, T max, Compare comp) {
        T runningMin = max;
        T runningMax = min;
        for (const T& a : objects) {
            if (comp(a, runningMin) < 0) runningMin = a;
            if (comp(a, runningMax) > 0) runningMax = a;
        }
        return {runningMin, runningMax};
    }
    template <class R, class T>
    static std::pair<T, T> MinMax(const R& objects, T min, T max) {
        return MinMax(objects, min, max, [](const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); });
    }

    static engine::Vector2 FindClosestToPolygonCollider2d(const engine::PolygonCollider2D& poly, engine::Vector2 point);
    static engine::Vector2 FindClosestToEdgeCollider2d(const engine::EdgeCollider2D& edge, engine::Vector2 point);
    // Closed outline, or an open polyline when isEdge; the first segment wins ties; (0, 0) when empty.
    static engine::Vector2 ClosestPointToPolygon(std::span<const engine::Vector2> polygonPoints, engine::Vector2 point,
                                                 bool isEdge);
    // The point of the segment nearest to point (a point, not a distance).
    static engine::Vector2 PointToSegDist(engine::Vector2 point, engine::Vector2 point1, engine::Vector2 point2);

    template <class T>
    static engine::Ref<T> AssertNotNull(engine::Ref<T> value) {
        if (!value) GameLogger::Assert(ClassName, false);
        return value;
    }
    template <class T>
    static T* AssertNotNull(T* value) {
        if (!value) GameLogger::Assert(ClassName, false);
        return value;
    }

    // An end point counts as crossing, a start point does not.
    static bool IsIntersecting(engine::Vector2 l1Start, engine::Vector2 l1End, engine::Vector2 l2Start,
                               engine::Vector2 l2End);
    static bool IsParallel(engine::Vector2 p, engine::Vector2 q);
    static bool IsOrthogonal(engine::Vector2 p, engine::Vector2 q);
    // c lies ahead of a towards b and no farther from a than b; whether c is on the line is not tested.
    static bool IsBetween(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    // The texture region that fills a box of this size, centred and cropped to its aspect ratio.
    static engine::Rect CoverFitUVRect(engine::Vector2 boxSize, engine::Vector2 textureSize,
                                       engine::Rect textureUVRect);
    // Shows the texture region on the raw image, cropped to fill it; without a texture the region is left as it was.
    static void SetRawImageAndUpdateUVRect(engine::RawImage& rawImage, std::shared_ptr<engine::Texture> texture,
                                           engine::Rect textureUVRect);
    static float Remap(float a, float b, float rA, float rB, float t);
    static engine::Vector2 MirrorX(engine::Vector2 v) { return {-v.x, v.y}; }
    // Where the whole line through p along dir meets the circle: none, the tangent point, or two points.
    static std::optional<std::vector<engine::Vector2>> SolveRayIntersectsCircle(engine::Vector2 p, engine::Vector2 dir,
                                                                                engine::Vector2 center, float r);
    // The box holds the six transformed face centres, not the eight corners, so a rotated one can be smaller.
    static engine::Bounds InverseTransformBounds(const engine::Transform& transform, const engine::Bounds& bounds);
    static engine::Bounds TransformBounds(const engine::Transform& transform, const engine::Bounds& localBounds);

    // A uniform point inside the unit circle.
    static engine::Vector2 RandomInsideUnitCircle();
};

} // namespace QV::Brel::Core
