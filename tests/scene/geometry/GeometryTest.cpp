/*
 * Pins the exact results of the static geometry, random, shuffle and UI helpers in BrelUtils,
 * BrelLineUtils and Geom, including what they return for empty, degenerate and tied input. Pure
 * functions are called with small hand-checkable numbers, while collider, bounds and particle
 * checks build entities in the engine's shared runtime and compare world positions. That runtime,
 * the random generator and the log are shared state, so tests that build entities reset the
 * runtime before and after. Randomised checks assert ranges or overwhelmingly likely outcomes
 * rather than exact draws, so a different generator would not break them.
 */
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/host/Window.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "scene/geometry/BrelLineUtils.h"
#include "scene/geometry/BrelUtils.h"
#include "scene/geometry/Geom.h"

namespace QV::Brel::Core {
namespace {

using engine::Vector2;
using engine::Vector3;
using Utility::BrelLineUtils;
using Utility::Geom;

// The tolerance is absolute and applied per axis, so it suits the small coordinates used here. A
// failure is reported at these lines, not at the caller's, and the calling test carries on.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(BrelUtilsTest, RandomStringsUseCapitalsAndDigits) {
    EXPECT_EQ(BrelUtils::RandomString(0), "");
    // A negative length is treated like zero and gives an empty string instead of failing.
    EXPECT_EQ(BrelUtils::RandomString(-3), "");
    std::string text = BrelUtils::RandomString(1000);
    ASSERT_EQ(text.size(), 1000u);
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return std::isupper(c) || std::isdigit(c); }));
    // The generator isn't seeded here, so this rests on probability: with 36 equally likely
    // characters, 1000 draws would miss one given character with a chance of about 6 in 10^13.
    EXPECT_NE(text.find('9'), std::string::npos) << "the last character of the table can be drawn";
    EXPECT_EQ(BrelUtils::Chars().front(), "A");
    EXPECT_EQ(BrelUtils::Chars().back(), "9");
}

TEST(BrelUtilsTest, ShuffleKeepsTheElementsAndTheObject) {
    engine::Random::Seed(7);
    std::vector<int> one{5};
    // Comparing addresses shows that the caller's own vector comes back, shuffled in place, not a
    // copy.
    EXPECT_EQ(&BrelUtils::RandomArray(one), &one);
    EXPECT_EQ(one, std::vector<int>{5});

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> sorted = many;
    int moved = 0;
    // The same vector is shuffled again and again without being put back in order. Eight distinct
    // elements have 40320 orders, so a fair shuffle hardly ever lands on the sorted one, and
    // demanding at least 16 changed rounds of 20 leaves ample room.
    for (int round = 0; round < 20; ++round) {
        BrelUtils::RandomArray(many);
        moved += many != sorted;
        // Sorting a copy compares the contents regardless of order, so a lost or doubled element
        // shows up while the shuffled vector stays as it is for the next round.
        std::vector<int> check = many;
        std::sort(check.begin(), check.end());
        EXPECT_EQ(check, sorted);
    }
    EXPECT_GT(moved, 15);

    int array[] = {1, 2, 3};
    std::span<int> shuffled = BrelUtils::RandomArray(std::span<int>(array));
    EXPECT_EQ(shuffled.data(), array);
}

TEST(BrelUtilsTest, MinMaxFoldsFromTheGivenBounds) {
    // The bounds are passed low then high, and the result is the pair (min, max). The low bound
    // starts the maximum and the high bound starts the minimum, which is why an empty list gives
    // the bounds back swapped.
    EXPECT_EQ(BrelUtils::MinMax(std::vector<int>{3, 1, 2}, INT_MIN, INT_MAX), std::make_pair(1, 3));
    EXPECT_EQ(BrelUtils::MinMax(std::vector<int>{}, INT_MIN, INT_MAX), std::make_pair(INT_MAX, INT_MIN));
    // Ties keep the earlier element: compare by the first letter only.
    auto byFirst = [](const std::string& a, const std::string& b) { return a[0] < b[0] ? -1 : (a[0] > b[0] ? 1 : 0); };
    // The two bounds start with characters below and above the letters, so real elements replace
    // them at once. After that a2 compares equal to a1, and c2 to c1, and neither takes over.
    auto [low, high] = BrelUtils::MinMax(std::vector<std::string>{"b1", "a1", "c1", "a2", "c2"}, std::string("\x01"),
                                         std::string("\x7f"), byFirst);
    EXPECT_EQ(low, "a1");
    EXPECT_EQ(high, "c1");
}

TEST(BrelUtilsTest, ClosestPointsOnOutlinesAndSegments) {
    const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case {
        Vector2 point;
        // True treats the points as an open polyline; false also counts the edge from the last
        // point back to the first.
        bool isEdge;
        Vector2 expected;
    };
    // The last case is the square's centre, 0.5 away from all four edges; the bottom edge comes
    // first in the list, so its point is kept.
    const Case cases[] = {
        {{0.5f, -1}, false, {0.5f, 0}},
        {{-1, 0.5f}, false, {0, 0.5f}},
        // The closing edge is no part of an open polyline; (0,0) and (0,1) tie and the first segment's point stays.
        {{-1, 0.5f}, true, {0, 0}},
        {{0.5f, 0.5f}, false, {0.5f, 0}},
    };
    for (const Case& c : cases)
        ExpectNear(BrelUtils::ClosestPointToPolygon(square, c.point, c.isEdge), c.expected);
    // With no points there is nothing to measure, and the zero vector comes back. A caller can't
    // tell that from a real closest point at the origin.
    EXPECT_EQ(BrelUtils::ClosestPointToPolygon({}, {3, 3}, false), Vector2(0, 0));
    const std::vector<Vector2> single{{2, 2}};
    EXPECT_EQ(BrelUtils::ClosestPointToPolygon(single, {3, 3}, false), Vector2(2, 2));
    // One point makes no segment in an open polyline, so the result falls back to (0,0), while the
    // closed outline above still yields the point itself.
    EXPECT_EQ(BrelUtils::ClosestPointToPolygon(single, {3, 3}, true), Vector2(0, 0));

    // Despite its name the function returns the nearest point, not a distance. The projection is
    // limited to the segment: x = -1 becomes 0 and x = 5 becomes 2.
    EXPECT_EQ(BrelUtils::PointToSegDist({-1, 1}, {0, 0}, {2, 0}), Vector2(0, 0));
    EXPECT_EQ(BrelUtils::PointToSegDist({5, 1}, {0, 0}, {2, 0}), Vector2(2, 0));
    EXPECT_EQ(BrelUtils::PointToSegDist({1.5f, 1}, {0, 0}, {2, 0}), Vector2(1.5f, 0));
}

TEST(BrelUtilsTest, SegmentsParallelsAndBetweenness) {
    struct Crossing {
        Vector2 s1, e1, s2, e2;
        bool expected;
    };
    // The rule for touching is not symmetric: a second segment that ends on the first counts as
    // crossing, one that starts on its line does not. Swapping the ends of the second segment can
    // therefore change the answer.
    const Crossing crossings[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},   {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true},
        {{0, 0}, {1, 0}, {1, 0}, {1, 1}, false},  // the second starts on the first one's line
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false},  // parallel
        {{0, 0}, {1, 0}, {3, -1}, {3, 1}, false}, // the lines cross beyond the first segment
        {{0, 0}, {2, 0}, {1, -1}, {1, 0}, true},  // an end point counts
    };
    for (const Crossing& c : crossings)
        EXPECT_EQ(BrelUtils::IsIntersecting(c.s1, c.e1, c.s2, c.e2), c.expected)
            << c.s1.x << "," << c.s1.y << " " << c.s2.x << "," << c.s2.y;

    EXPECT_TRUE(BrelUtils::IsParallel({1, 0}, {-2, 0}));
    EXPECT_FALSE(BrelUtils::IsParallel({1, 0}, {1, 1}));
    // The test has a tolerance: a cross product of 0.0001 still passes as parallel, while 1 in the
    // line above does not. A zero vector has cross product 0 with anything, so it counts as
    // parallel too.
    EXPECT_TRUE(BrelUtils::IsParallel({1, 0}, {1, 0.0001f}));
    EXPECT_TRUE(BrelUtils::IsParallel({0, 0}, {1, 1}));
    EXPECT_TRUE(BrelUtils::IsOrthogonal({1, 0}, {0, 3}));
    // The dot product is 0.01 here, already too much for the orthogonal test.
    EXPECT_FALSE(BrelUtils::IsOrthogonal({1, 0}, {0.01f, 3}));
    EXPECT_TRUE(BrelUtils::IsBetween({0, 0}, {2, 0}, {1, 1})) << "no test that c is on the line";
    EXPECT_FALSE(BrelUtils::IsBetween({0, 0}, {2, 0}, {-1, 0}));
    EXPECT_FALSE(BrelUtils::IsBetween({0, 0}, {2, 0}, {3, 0}));
}

TEST(BrelUtilsTest, RemapMirrorPathAndCoverFit) {
    // The output range comes first, then the input range, then the value: 3 lies halfway between 2
    // and 4, so the result is halfway between 0 and 10. Values outside the input range are clamped
    // to the output's ends.
    EXPECT_EQ(BrelUtils::Remap(0, 10, 2, 4, 3), 5.0f);
    EXPECT_EQ(BrelUtils::Remap(0, 10, 2, 4, 5), 10.0f);
    EXPECT_EQ(BrelUtils::Remap(0, 10, 2, 4, 1), 0.0f);
    EXPECT_EQ(BrelUtils::MirrorX({2, 3}), Vector2(-2, 3));

    auto path = BrelUtils::Get3PointPathFrom2Point({0, 0, 5}, {4, 2, 5}, 3);
    EXPECT_EQ(path[0], Vector3(0, 0, 5));
    // The middle point has x halfway between the ends, and y = 4 is their mean height 1 plus the
    // given 3. Its z is 0 even though both ends have z = 5.
    EXPECT_EQ(path[1], Vector3(2, 4, 0));
    EXPECT_EQ(path[2], Vector3(4, 2, 5));

    // A square texture in a wide box keeps its width and loses height, centred.
    engine::Rect wide = BrelUtils::CoverFitUVRect({200, 100}, {64, 64}, {0, 0, 1, 1});
    // The box is twice as wide as high and the texture is square, so half the height remains: 1 /
    // 2 = 0.5, with (1 - 0.5) / 2 = 0.25 cut off on either side.
    EXPECT_FLOAT_EQ(wide.y, 0.25f);
    EXPECT_FLOAT_EQ(wide.height, 0.5f);
    EXPECT_FLOAT_EQ(wide.width, 1.0f);
    engine::Rect tall = BrelUtils::CoverFitUVRect({100, 200}, {64, 64}, {0, 0, 1, 1});
    EXPECT_FLOAT_EQ(tall.x, 0.25f);
    EXPECT_FLOAT_EQ(tall.width, 0.5f);

    std::vector<int> data{1, 2, 3, 4, 5};
    EXPECT_EQ(BrelUtils::SubArray(std::span<const int>(data), 1, 3), (std::vector<int>{2, 3, 4}));
    // The last argument is a count, not an end index: three elements from index 3 would need index
    // 5, and the data stops at 4. The call throws rather than returning a shorter list.
    EXPECT_THROW(BrelUtils::SubArray(std::span<const int>(data), 3, 3), std::out_of_range);
}

TEST(BrelUtilsTest, ARawImageShowsTheMiddleOfItsTextureCroppedToItsShape) {
    // The window is held in a variable so that it lives until the test ends; a discarded result
    // would destroy it at once.
    std::unique_ptr<engine::Window> window = engine::Window::Headless(8, 8);
    engine::Runtime::Reset();
    engine::Entity& box = engine::Entity::Create("Picture", nullptr, &engine::Registry::Of<engine::RectTransform>());
    // The entity was created with a RectTransform as its transform type, which this cast relies
    // on. A cast to a reference throws std::bad_cast if the type is another one.
    dynamic_cast<engine::RectTransform&>(box.GetTransform()).SetSizeDelta({200, 100});
    engine::RawImage& image = box.AddComponent<engine::RawImage>();
    // Four different, unusual values make it visible if the call without a texture overwrites the
    // region.
    image.SetUVRect({0.1f, 0.2f, 0.3f, 0.4f});

    // Without a texture the image is emptied and its region left as it was.
    BrelUtils::SetRawImageAndUpdateUVRect(image, nullptr, {0, 0, 1, 1});
    EXPECT_EQ(image.GetTexture(), nullptr);
    EXPECT_FLOAT_EQ(image.UVRect().x, 0.1f);
    EXPECT_FLOAT_EQ(image.UVRect().height, 0.4f);

    // A square texture in a wide image keeps its width and loses height, centred; a region of it is cropped alike.
    auto square = std::make_shared<engine::Texture>(64, 64);
    BrelUtils::SetRawImageAndUpdateUVRect(image, square, {0, 0, 1, 1});
    EXPECT_EQ(image.GetTexture(), square);
    EXPECT_FLOAT_EQ(image.UVRect().y, 0.25f);
    EXPECT_FLOAT_EQ(image.UVRect().height, 0.5f);
    EXPECT_FLOAT_EQ(image.UVRect().width, 1.0f);
    BrelUtils::SetRawImageAndUpdateUVRect(image, square, {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(image.UVRect().x, 0.5f);
    // The requested region is 0.5 high and is halved to 0.25, then centred within itself: 0.5 +
    // (0.5 - 0.25) / 2 = 0.625.
    EXPECT_FLOAT_EQ(image.UVRect().y, 0.625f);
    EXPECT_FLOAT_EQ(image.UVRect().height, 0.25f);
    engine::Runtime::Reset();
}

TEST(BrelUtilsTest, LineMeetsCircleInNoneOneOrTwoPoints) {
    auto two = BrelUtils::SolveRayIntersectsCircle({-5, 0}, {1, 0}, {0, 0}, 1);
    // ASSERT rather than EXPECT, because the lines below dereference the result and index into it.
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    // The order is part of the check: the point farther along the direction comes first, here 6
    // units from the start, then the one at 4.
    ExpectNear((*two)[0], {1, 0});
    ExpectNear((*two)[1], {-1, 0});
    // The vertical line x = -5 misses the circle, and the result is then empty as a whole rather
    // than an empty list.
    EXPECT_FALSE(BrelUtils::SolveRayIntersectsCircle({-5, 0}, {0, 1}, {0, 0}, 1));
    auto tangent = BrelUtils::SolveRayIntersectsCircle({-5, 1}, {1, 0}, {0, 0}, 1);
    ASSERT_TRUE(tangent);
    // A tangent gives one point, not the same point twice.
    ASSERT_EQ(tangent->size(), 1u);
    ExpectNear((*tangent)[0], {0, 1});
    // The whole line counts, behind the start as well.
    auto behind = BrelUtils::SolveRayIntersectsCircle({5, 0}, {1, 0}, {0, 0}, 1);
    ASSERT_TRUE(behind);
    EXPECT_EQ(behind->size(), 2u);
}

TEST(BrelUtilsTest, RandomPointOnASegmentStaysOnItAlsoWhenVertical) {
    engine::Random::Seed(3);
    for (int i = 0; i < 50; ++i) {
        Vector2 sloped = BrelUtils::GetRandomPointFromLine({0, 0}, {4, 2});
        EXPECT_GE(sloped.x, 0.0f);
        EXPECT_LE(sloped.x, 4.0f);
        // The segment from (0,0) to (4,2) has slope 0.5, so y must be half of x wherever the point
        // falls.
        EXPECT_NEAR(sloped.y, sloped.x * 0.5f, 1e-5f);

        // With equal x values a slope would divide by zero, hence the check for a finite y. The
        // ends are given from high to low, and the result must still lie between -2 and 3.
        Vector2 vertical = BrelUtils::GetRandomPointFromLine({1, 3}, {1, -2});
        ASSERT_TRUE(std::isfinite(vertical.y));
        EXPECT_EQ(vertical.x, 1.0f);
        EXPECT_GE(vertical.y, -2.0f);
        EXPECT_LE(vertical.y, 3.0f);
    }
}

TEST(GeomTest, TrianglesThatOnlyTouchDoNotIntersect) {
    using T = Geom::Triangle2D;
    const T base({0, 0}, {2, 0}, {0, 2});
    // The corner (1,1) lies exactly on the base's slanted side x + y = 2, so the triangles share a
    // boundary point but no area.
    EXPECT_FALSE(Geom::TriangleIntersectsTriangle2D(base, T({1, 1}, {3, 1}, {1, 3})));
    EXPECT_TRUE(Geom::TriangleIntersectsTriangle2D(base, T({0.5f, 0.5f}, {3, 0.5f}, {0.5f, 3})));
    // These are the two triangles from the line above with their corners listed clockwise.
    EXPECT_TRUE(Geom::TriangleIntersectsTriangle2D(T({0, 0}, {0, 2}, {2, 0}), T({0.5f, 3}, {3, 0.5f}, {0.5f, 0.5f})))
        << "either winding works";
    // The flat triangle runs straight through the base's interior, yet the answer is false because
    // it has no area.
    EXPECT_FALSE(Geom::TriangleIntersectsTriangle2D(base, T({0, 0}, {1, 1}, {2, 2}))) << "a flat one meets nothing";
    EXPECT_FALSE(Geom::TriangleIntersectsTriangle2D(base, T({5, 5}, {6, 5}, {5, 6})));
    // Ordered means counterclockwise with y pointing up: the cross product of the two sides from
    // the first corner is +1 here and -1 below.
    EXPECT_TRUE(Geom::IsTriangleVerticesOrdered2D({0, 0}, {1, 0}, {0, 1}));
    EXPECT_FALSE(Geom::IsTriangleVerticesOrdered2D({0, 0}, {0, 1}, {1, 0}));
}

TEST(BrelLineUtilsTest, ClosestPointsOnSegmentsAppendAndSort) {
    EXPECT_EQ(BrelLineUtils::GetClosestPointToLineSegment({0, 0, 0}, {2, 0, 0}, {1, 5, 0}), Vector3(1, 0, 0));
    EXPECT_EQ(BrelLineUtils::GetClosestPointToLineSegment({0, 0, 0}, {2, 0, 0}, {9, 1, 0}), Vector3(2, 0, 0));
    EXPECT_EQ(BrelLineUtils::GetClosestPointToLineSegment({0, 0, 0}, {2, 0, 0}, {-3, 1, 0}), Vector3(0, 0, 0));
    // A segment of zero length has no direction to project on; its own point is returned instead
    // of a division by zero.
    EXPECT_EQ(BrelLineUtils::GetClosestPointToLineSegment({1, 1, 1}, {1, 1, 1}, {4, 4, 4}), Vector3(1, 1, 1));

    // The farther segment is listed first, so unsorted and sorted output differ. Its distance from
    // the probe (1,0,0) is 5, the other's is 1.
    const std::vector<BrelLineUtils::LineSegment> segments{{{0, 5, 0}, {2, 5, 0}, 0}, {{0, 1, 0}, {2, 1, 0}, 1}};
    std::vector<BrelLineUtils::LineSegmentCheckResult> results;
    BrelLineUtils::GetClosestPointsToLineSegments({1, 0, 0}, segments, results, false);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].LineSegment.LineIndex, 0);
    EXPECT_FLOAT_EQ(results[0].Distance, 5.0f);
    BrelLineUtils::GetClosestPointsToLineSegments({1, 0, 0}, segments, results, true);
    ASSERT_EQ(results.size(), 4u) << "the list is not emptied first";
    // Sorting covers the whole list, older entries included: the distances are now 1, 1, 5, 5.
    // Sorting just the new entries would leave the first call's distance 5 in front.
    EXPECT_EQ(results[0].LineSegment.LineIndex, 1);
    EXPECT_EQ(results[0].PointOnLine, Vector3(1, 1, 0));
    EXPECT_EQ(results[3].LineSegment.LineIndex, 0);
}

// GoogleTest runs TearDown even after a failed ASSERT, so the runtime is reset on that path as
// well.
class ColliderGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }
};

TEST_F(ColliderGeometryTest, ClosestPointsOnCollidersUseOffsetAndWorldPlacement) {
    engine::Entity& entity = engine::Entity::Create("fence");
    entity.GetTransform().SetPosition({10, 0, 0});
    entity.GetTransform().SetLocalScale({2, 2, 1});
    auto& polygon = entity.AddComponent<engine::PolygonCollider2D>();
    // The offset is added before scaling, so the left side lands at 10 + 2 * (0 + 1) = 12; adding
    // it afterwards would give 11.
    polygon.SetOffset({1, 0});
    // Two squares: the second lies nearer the probe and wins.
    polygon.SetPaths({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 3}, {1, 3}, {1, 4}, {0, 4}}});
    // World: first square x 12..14, y 0..2; second y 6..8.
    ExpectNear(BrelUtils::FindClosestToPolygonCollider2d(polygon, {13, 9}), {13, 8});
    ExpectNear(BrelUtils::FindClosestToPolygonCollider2d(polygon, {13, -1}), {13, 0});

    auto& edge = engine::Entity::Create("rail").AddComponent<engine::EdgeCollider2D>();
    edge.GetTransform().SetPosition({0, 5, 0});
    edge.SetPoints({{0, 0}, {4, 0}});
    edge.SetOffset({0, 1});
    // The rail's world height is position 5 plus offset 1, so the probe below it projects to y =
    // 6.
    ExpectNear(BrelUtils::FindClosestToEdgeCollider2d(edge, {2, 0}), {2, 6});
}

TEST_F(ColliderGeometryTest, RandomPointOnAnEdgeColliderNeverUsesItsLastSegment) {
    engine::Random::Seed(11);
    auto& edge = engine::Entity::Create("path").AddComponent<engine::EdgeCollider2D>();
    edge.GetTransform().SetPosition({0, 10, 0});
    // The last point is set well apart so that using the final segment would show up: it could
    // give x above 2 and y up to 15, whereas the other two segments stay within 10 to 11.
    edge.SetPoints({{0, 0}, {1, 1}, {2, 0}, {3, 5}});
    for (int i = 0; i < 100; ++i) {
        Vector2 point = BrelUtils::GetRandomPointFromEdgeCollider2d(edge);
        EXPECT_LE(point.x, 2.0f) << "segment 2 to 3 is never chosen";
        EXPECT_GE(point.y, 10.0f);
        EXPECT_LE(point.y, 11.0f);
    }
    // A vertical segment gives a finite point between its ends.
    edge.SetPoints({{1, 0}, {1, 4}});
    // With two points the sole segment is also the last one, and it is used all the same; leaving
    // it out would leave nothing to choose from.
    for (int i = 0; i < 20; ++i) {
        Vector2 point = BrelUtils::GetRandomPointFromEdgeCollider2d(edge);
        EXPECT_EQ(point.x, 1.0f);
        EXPECT_GE(point.y, 10.0f);
        EXPECT_LE(point.y, 14.0f);
    }
}

TEST_F(ColliderGeometryTest, BoundsGoThroughTheTransformByTheirFaceCentres) {
    engine::Entity& entity = engine::Entity::Create("box");
    engine::Transform& transform = entity.GetTransform();
    transform.SetPosition({5, 0, 0});
    transform.SetLocalScale({2, 3, 1});
    // The second value holds half sizes, so this box spans 0 to 2 in x and y. Transformed, the
    // centre is (5 + 2 * 1, 3 * 1, 0) and the extents grow by the scale to (2, 3, 1).
    engine::Bounds local{{1, 1, 0}, {1, 1, 1}};
    engine::Bounds world = BrelUtils::TransformBounds(transform, local);
    EXPECT_EQ(world.center, Vector3(7, 3, 0));
    EXPECT_EQ(world.extents, Vector3(2, 3, 1));
    engine::Bounds back = BrelUtils::InverseTransformBounds(transform, world);
    EXPECT_NEAR(back.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.extents.y, 1.0f, 1e-5f);

    // Turned by 45 degrees, the six face points span less than the turned corners would.
    transform.SetLocalScale({1, 1, 1});
    transform.SetEulerAngles({0, 0, 45});
    engine::Bounds turned = BrelUtils::TransformBounds(transform, {{0, 0, 0}, {1, 1, 0}});
    // The face centres (1,0) and (0,1) turn to about 0.707 in x, while the corner (1,1) would
    // reach 1.414 in size. The result is thus smaller than a box enclosing the turned shape.
    EXPECT_NEAR(turned.extents.x, std::sqrt(0.5f), 1e-5f);
}

TEST_F(ColliderGeometryTest, ParticleCopySitsAtItsParentsOriginUnstarted) {
    engine::Entity& original = engine::Entity::Create("sparkle");
    original.GetTransform().SetPosition({3, 4, 0});
    original.GetTransform().SetEulerAngles({0, 0, 30});
    auto& particles = original.AddComponent<engine::ParticleSystem>();
    engine::Entity& parent = engine::Entity::Create("pot");
    parent.GetTransform().SetPosition({-2, 1, 0});

    engine::ParticleSystem& copy = BrelUtils::InstantiateParticle(particles, &parent);

    EXPECT_NE(&copy, &particles);
    EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
    // The original's position and 30 degree turn are dropped, not carried over, so the copy's
    // world position equals that of the parent.
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_NEAR(copy.GetTransform().LocalEulerAngles().z, 0.0f, 1e-4f);
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(-2, 1, 0));
    // The copy is not playing when it is returned; a caller who wants to see it has to start it.
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(original.GetTransform().Position(), Vector3(3, 4, 0));
}

TEST(BrelUtilsTest, AssertNotNullLogsOnlyForNone) {
    std::vector<std::string> lines;
    engine::Log::SetEcho(false, false);
    int listener = engine::Log::AddListener([&](const engine::LogMessage& m) { lines.emplace_back(m.text); });
    int value = 3;
    EXPECT_EQ(BrelUtils::AssertNotNull(&value), &value);
    // The cast gives the null a pointer type, since a bare nullptr is a std::nullptr_t and not an
    // int*.
    EXPECT_EQ(BrelUtils::AssertNotNull(static_cast<int*>(nullptr)), nullptr);
    // The listener holds a reference to the local list, so it must go before the test returns; a
    // later log message would otherwise write to a destroyed vector.
    engine::Log::RemoveListener(listener);
    engine::Log::SetEcho(false, true);
    // Comparing the whole list proves both halves: the null call logged one message and the valid
    // pointer none.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"<color=teal>Brel<BrelUtils></color>: <color=red>Assertion failed!</color>"}));
}

} // namespace
} // namespace QV::Brel::Core
