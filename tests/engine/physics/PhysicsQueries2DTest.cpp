/*
 * Checks the 2D world's queries: points, rays, overlaps, closest points, bounds and handles. Two
 * parameterized suites run a table of shapes through one test body each, placing a single collider
 * in a fresh world by Place and Add; the later tests put several colliders together to check order
 * and filters. No test takes a step, so every answer has to come from the transforms as they stand
 * at the time of the query. Touching counts as overlap, and several of the numbers sit on that
 * border or a hundredth beyond it.
 */
#include <cfloat>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld2D.h"

using namespace engine;

namespace {

Matrix4x4 Place(Vector2 position, float degrees = 0.0f, Vector2 scale = {1.0f, 1.0f}, float depth = 0.0f) {
    // The depth becomes the z position, which does not change the shape in the plane; the depth
    // range of a filter is what looks at it.
    return Matrix4x4::TRS({position.x, position.y, depth}, Quaternion::Euler(0.0f, 0.0f, degrees),
                          {scale.x, scale.y, 1.0f});
}

ColliderHandle2D Add(PhysicsWorld2D& world, Shape2D shape, Matrix4x4 transform = {}, uint32_t layer = 0,
                     bool trigger = false) {
    ColliderDesc2D desc;
    desc.shape = std::move(shape);
    desc.transform = transform;
    desc.layer = layer;
    desc.isTrigger = trigger;
    return world.CreateCollider(desc);
}

// A five-pointed star drawn in one stroke: its middle is covered twice, so even-odd leaves it out.
std::vector<Vector2> Pentagram(float radius) {
    std::vector<Vector2> points;
    for (int i = 0; i < 5; ++i) {
        // Steps by two fifths of a turn, 144 degrees, from the top, so each corner is joined to
        // the next but one and the stroke crosses itself. The first corner is at (0, radius).
        float angle = Mathf::PI / 2.0f + i * 2.0f * (2.0f * Mathf::PI / 5.0f);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

struct PointCase {
    // Also the test's name in GoogleTest, which must be unique in the suite and hold letters,
    // digits and underscores only.
    const char* name;
    Shape2D shape;
    Matrix4x4 transform;
    Vector2 point;
    bool inside;
};

// GoogleTest finds this overload through the argument's namespace, so it stays beside the type;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const PointCase& c, std::ostream* out) {
    *out << c.name;
}

class PointInShape : public testing::TestWithParam<PointCase> {};

TEST_P(PointInShape, MatchesTheShapeOnItsWorldTransform) {
    PhysicsWorld2D world;
    const PointCase& c = GetParam();
    ColliderHandle2D collider = Add(world, c.shape, c.transform);
    EXPECT_EQ(world.OverlapPoint(collider, c.point), c.inside);
    EXPECT_EQ(world.OverlapPointAll(c.point).size(), c.inside ? 1u : 0u);
    // A ray of zero direction is the same test.
    EXPECT_EQ(world.RaycastAll(c.point, Vector2::Zero()).size(), c.inside ? 1u : 0u);
}

// The point on a rotated unit box's right edge, as the transform puts it there.
Vector2 OnRotatedEdge() {
    Vector3 p = Place({1.0f, 2.0f}, 30.0f).MultiplyPoint3x4({0.5f, 0.2f, 0.0f});
    return {p.x, p.y};
}

// The 2 by 1 box turned 90 degrees spans 0.5 in x and 1 in y either way. An edge radius is added
// around the box: (0.85, 0.85) is 0.495 from the corner (0.5, 0.5), within 0.5, while (0.9, 0.9)
// is 0.566 away. A circle takes the larger axis scale, so radius 1 under scale (1, 3) reaches 3
// along x as well. The 1 by 3 capsule has round ends centred at y = 1 and -1, and (0.4, 1.4) lies
// 0.566 from the upper centre.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PointInShape,
    testing::Values(
        PointCase{"BoxRotated_In", BoxShape2D{{2.0f, 1.0f}}, Place({}, 90.0f), {0.4f, 0.9f}, true},
        PointCase{"BoxRotated_Out", BoxShape2D{{2.0f, 1.0f}}, Place({}, 90.0f), {0.9f, 0.4f}, false},
        PointCase{"BoxStretched_In", BoxShape2D{}, Place({}, 0.0f, {2.0f, 1.0f}), {0.9f, 0.0f}, true},
        PointCase{"BoxStretched_Out", BoxShape2D{}, Place({}, 0.0f, {2.0f, 1.0f}), {0.0f, 0.9f}, false},
        PointCase{"BoxMirroredOffset_In", BoxShape2D{{1, 1}, {1, 0}}, Place({}, 0.0f, {-1.0f, 1.0f}), {-1, 0}, true},
        PointCase{"BoxMirroredOffset_Out", BoxShape2D{{1, 1}, {1, 0}}, Place({}, 0.0f, {-1.0f, 1.0f}), {1, 0}, false},
        PointCase{"BoxOnEdge", BoxShape2D{}, Place({1.0f, 2.0f}, 30.0f), OnRotatedEdge(), true},
        PointCase{"BoxRoundedCorner_In", BoxShape2D{{1, 1}, {}, 0.5f}, {}, {0.85f, 0.85f}, true},
        PointCase{"BoxRoundedCorner_Out", BoxShape2D{{1, 1}, {}, 0.5f}, {}, {0.9f, 0.9f}, false},
        PointCase{"CircleLargerAxis_In", CircleShape2D{1.0f}, Place({}, 0.0f, {1.0f, 3.0f}), {2.9f, 0.0f}, true},
        PointCase{"CircleLargerAxis_Out", CircleShape2D{1.0f}, Place({}, 0.0f, {1.0f, 3.0f}), {3.1f, 0.0f}, false},
        PointCase{"CircleOnRim", CircleShape2D{1.0f, {1, 0}}, {}, {2.0f, 0.0f}, true},
        PointCase{"CapsuleEnd_In", CapsuleShape2D{{1, 3}}, {}, {0.0f, 1.45f}, true},
        PointCase{"CapsuleShoulder_Out", CapsuleShape2D{{1, 3}}, {}, {0.4f, 1.4f}, false},
        PointCase{"CapsuleHorizontalTurned_In",
                  CapsuleShape2D{{3, 1}, {}, CapsuleDirection2D::Horizontal},
                  Place({}, 90.0f),
                  {0.0f, 1.45f},
                  true},
        PointCase{"CapsuleHorizontalTurned_Out",
                  CapsuleShape2D{{3, 1}, {}, CapsuleDirection2D::Horizontal},
                  Place({}, 90.0f),
                  {1.9f, 0.0f},
                  false},
        PointCase{"PolygonSecondPath_In",
                  PolygonShape2D{{Pentagram(1.0f), {{5, 5}, {6, 5}, {6, 6}, {5, 6}}}},
                  {},
                  {5.5f, 5.5f},
                  true},
        PointCase{"PolygonStarTip_In", PolygonShape2D{{Pentagram(1.0f)}}, {}, {0.0f, 0.9f}, true},
        PointCase{"PolygonStarMiddleEvenOdd_Out", PolygonShape2D{{Pentagram(1.0f)}}, {}, {0.0f, 0.0f}, false},
        PointCase{"PolygonOffsetScaled_In",
                  PolygonShape2D{{{{0, 0}, {1, 0}, {0, 1}}}, {1, 0}},
                  Place({}, 0.0f, {2.0f, 2.0f}),
                  {2.2f, 1.0f},
                  true},
        PointCase{"EdgeOnLine", EdgeShape2D{{{0, 0}, {2, 0}, {2, 2}}}, {}, {1.0f, 0.0f}, true},
        PointCase{"EdgeOffLine", EdgeShape2D{{{0, 0}, {2, 0}, {2, 2}}}, {}, {1.0f, 0.01f}, false},
        PointCase{"EdgeRadius_In", EdgeShape2D{{{0, 0}, {2, 0}}, {}, 0.1f}, {}, {1.0f, 0.09f}, true},
        PointCase{"EdgeRotated_On", EdgeShape2D{}, Place({}, 90.0f), {0.0f, 0.25f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RayCase {
    const char* name;
    Shape2D shape;
    Matrix4x4 transform;
    Vector2 origin, direction;
    float length;
    std::optional<float> distance; // none: a miss
    Vector2 normal;
};

void PrintTo(const RayCase& c, std::ostream* out) {
    *out << c.name;
}

class RayAgainstShape : public testing::TestWithParam<RayCase> {};

TEST_P(RayAgainstShape, HitsAtTheSurface) {
    PhysicsWorld2D world;
    const RayCase& c = GetParam();
    ColliderHandle2D collider = Add(world, c.shape, c.transform);
    auto hit = world.Raycast(c.origin, c.direction, c.length);
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    if (!hit) return;
    EXPECT_EQ(hit->collider, collider);
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
    // The distance is measured along the direction made one unit long: a direction of (2, 0) from
    // x = -5 still meets the box at 4.5.
    Vector2 expected = c.origin + c.direction.Normalized() * *c.distance;
    EXPECT_NEAR(hit->point.x, expected.x, 1e-4f);
    EXPECT_NEAR(hit->point.y, expected.y, 1e-4f);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
}

// Half the diagonal of a unit box, about 0.707, and also the size of both components of a unit
// normal at 45 degrees.
const float Diagonal = std::sqrt(0.5f);

// For the turned corner, the ray 0.1 above the axis meets the slanted side 0.1 later than the
// corner itself, at 5 - 0.707 + 0.1. The mirrored box covers x from 0 to 1 before scaling and from
// -2 to 0 after, 3 away from the ray's origin. The rounded box is 2 wide at y = 0.5, so it is met
// at x = -1. A ray that starts inside or on the edge hits at distance 0 with the normal turned
// against its direction. FLT_MAX and infinity both have to work as lengths.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayAgainstShape,
    testing::Values(
        RayCase{"BoxFace", BoxShape2D{}, {}, {-5, 0}, {2, 0}, 10.0f, 4.5f, {-1, 0}},
        RayCase{"BoxTooShort", BoxShape2D{}, {}, {-5, 0}, {1, 0}, 4.0f, std::nullopt},
        RayCase{"BoxFloatMaxLength", BoxShape2D{}, {}, {-5, 0}, {1, 0}, FLT_MAX, 4.5f, {-1, 0}},
        RayCase{"BoxInfiniteLength", BoxShape2D{}, {}, {-5, 0}, {1, 0}, Mathf::Infinity, 4.5f, {-1, 0}},
        RayCase{"BoxTurnedCorner",
                BoxShape2D{},
                Place({}, 45.0f),
                {-5, 0.1f},
                {1, 0},
                100.0f,
                5.0f - Diagonal + 0.1f,
                {-Diagonal, Diagonal}},
        RayCase{"BoxMirroredStretched",
                BoxShape2D{{1, 1}, {0.5f, 0}},
                Place({}, 0.0f, {-2.0f, 1.0f}),
                {-5, 0},
                {1, 0},
                100.0f,
                3.0f,
                {-1, 0}},
        RayCase{"BoxPointingAway", BoxShape2D{}, {}, {-5, 0}, {-1, 0}, FLT_MAX, std::nullopt},
        RayCase{"OriginInside", BoxShape2D{}, {}, {0.2f, 0.1f}, {0, 1}, 10.0f, 0.0f, {0, -1}},
        RayCase{"OriginOnEdge", BoxShape2D{}, {}, {-0.5f, 0.0f}, {-1, 0}, 10.0f, 0.0f, {1, 0}},
        RayCase{"RoundedBoxCorner", BoxShape2D{{1, 1}, {}, 0.5f}, {}, {-5, 0.5f}, {1, 0}, 10.0f, 4.0f, {-1, 0}},
        RayCase{"CircleScaled",
                CircleShape2D{1.0f},
                Place({3, 0}, 0.0f, {2.0f, 0.5f}),
                {0, 0},
                {1, 0},
                10.0f,
                1.0f,
                {-1, 0}},
        RayCase{"CapsuleEnd", CapsuleShape2D{{1, 3}}, {}, {0, -5}, {0, 1}, 10.0f, 3.5f, {0, -1}},
        RayCase{"CapsuleSide", CapsuleShape2D{{1, 3}}, {}, {-5, 0.7f}, {1, 0}, 10.0f, 4.5f, {-1, 0}},
        RayCase{"PolygonSlope",
                PolygonShape2D{{{{0, 0}, {2, 0}, {0, 2}}}},
                {},
                {3, 1},
                {-1, 0},
                10.0f,
                2.0f,
                {Diagonal, Diagonal}},
        RayCase{"EdgeFromAbove", EdgeShape2D{{{0, 0}, {2, 0}}}, {}, {1, 5}, {0, -1}, 10.0f, 5.0f, {0, 1}},
        RayCase{"EdgeFromBelow", EdgeShape2D{{{0, 0}, {2, 0}}}, {}, {1, -5}, {0, 1}, 10.0f, 5.0f, {0, -1}},
        RayCase{"ThickEdge", EdgeShape2D{{{0, 0}, {2, 0}}, {}, 0.25f}, {}, {1, 5}, {0, -1}, 10.0f, 4.75f, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast2D, HitsComeNearestFirstOncePerColliderWithTiesInCreationOrder) {
    PhysicsWorld2D world;
    // Created first though it lies farthest of the boxes, so hits in creation order would fail the
    // test.
    ColliderHandle2D far = Add(world, BoxShape2D{}, Place({6, 0}));
    ColliderHandle2D near = Add(world, BoxShape2D{}, Place({2, 0}));
    ColliderHandle2D twinA = Add(world, CircleShape2D{}, Place({4, 0}));
    ColliderHandle2D twinB = Add(world, CircleShape2D{}, Place({4, 0}));
    // Crossed twice by the ray: still one hit, at its first crossing.
    ColliderHandle2D zigzag = Add(world, EdgeShape2D{{{8, -1}, {8, 1}, {9, -1}, {9, 1}}});
    auto hits = world.RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, twinA);
    EXPECT_EQ(hits[2].collider, twinB);
    EXPECT_EQ(hits[3].collider, far);
    EXPECT_EQ(hits[4].collider, zigzag);
    EXPECT_FLOAT_EQ(hits[4].distance, 8.0f);
    EXPECT_EQ(world.Raycast({0, 0}, {1, 0})->collider, near);
}

TEST(Raycast2D, FiltersByLayerDepthAndTriggersAndSkipsDisabledColliders) {
    PhysicsWorld2D world;
    ColliderHandle2D plain = Add(world, BoxShape2D{}, Place({2, 0}));
    ColliderHandle2D trigger = Add(world, BoxShape2D{}, Place({3, 0}), 0, true);
    ColliderHandle2D layered = Add(world, BoxShape2D{}, Place({4, 0}), 5);
    ColliderHandle2D deep = Add(world, BoxShape2D{}, Place({5, 0}, 0.0f, {1, 1}, 10.0f));
    ColliderHandle2D disabled = Add(world, BoxShape2D{}, Place({6, 0}));
    world.SetEnabled(disabled, false);

    auto colliders = [&](const QueryFilter2D& filter) {
        std::vector<ColliderHandle2D> found;
        for (const auto& hit : world.RaycastAll({0, 0}, {1, 0}, FLT_MAX, filter))
            found.push_back(hit.collider);
        return found;
    };
    using List = std::vector<ColliderHandle2D>;
    EXPECT_EQ(colliders({}), (List{plain, trigger, layered, deep}));
    EXPECT_EQ(colliders(QueryFilter2D::SolidOnly()), (List{plain, layered, deep}));
    EXPECT_EQ(colliders(QueryFilter2D::Layers(1u << 5)), (List{layered}));
    // The braces hold the layer mask and then the lowest and highest depth: the collider at z = 10
    // is inside 5 to 20, those at 0 are not.
    EXPECT_EQ(colliders({0xFFFFFFFFu, 5.0f, 20.0f}), (List{deep}));
    EXPECT_EQ(colliders({0xFFFFFFFFu, -1.0f, 1.0f}), (List{plain, trigger, layered}));

    // A disabled collider is met by no query of its own either, yet keeps its bounds and closest point.
    EXPECT_FALSE(world.Raycast(disabled, {0, 0}, {1, 0}));
    EXPECT_FALSE(world.OverlapPoint(disabled, {6, 0}));
    EXPECT_TRUE(world.OverlapPointAll({6, 0}).empty());
    Rect bounds = world.GetBounds(disabled);
    EXPECT_FLOAT_EQ(bounds.x, 5.5f);
    EXPECT_FLOAT_EQ(bounds.width, 1.0f);
    EXPECT_FLOAT_EQ(world.ClosestPoint(disabled, {0, 0}).x, 5.5f);
    world.SetEnabled(disabled, true);
    EXPECT_EQ(world.OverlapPointAll({6, 0}), (List{disabled}));
}

TEST(Raycast2D, SeesANewTransformWithoutAStep) {
    PhysicsWorld2D world;
    Matrix4x4 where = Place({10, 0});
    ColliderHandle2D box = Add(world, BoxShape2D{});
    // The collider was created at the origin; from here on its transform comes from the source,
    // read again at query time, which is why changing where is enough.
    world.SetTransformSource(box, [&] { return where; });
    EXPECT_EQ(world.OverlapPointAll({10, 0}).size(), 1u);
    where = Place({-10, 0}, 0.0f, {3, 3});
    EXPECT_TRUE(world.OverlapPointAll({10, 0}).empty());
    // Three units wide now, the box reaches from -11.5 to -8.5; at its old size it would stop at
    // -10.5 and miss the point.
    EXPECT_EQ(world.OverlapPointAll({-11.4f, 0}).size(), 1u);
}

TEST(Overlap2D, CircleBoxAndAreaCountTouchingAsOverlap) {
    PhysicsWorld2D world;
    ColliderHandle2D box = Add(world, BoxShape2D{}, Place({0, 0}, 45.0f));
    ColliderHandle2D star = Add(world, PolygonShape2D{{Pentagram(1.0f)}}, Place({5, 0}));
    ColliderHandle2D edge = Add(world, EdgeShape2D{{{10, -1}, {10, 1}}});
    using List = std::vector<ColliderHandle2D>;

    // The turned box reaches Diagonal along x.
    EXPECT_EQ(world.OverlapCircleAll({Diagonal + 1.0f, 0}, 1.0f), (List{box}));
    EXPECT_TRUE(world.OverlapCircleAll({Diagonal + 1.01f, 0}, 1.0f).empty());
    // A box turned alike, face to face with it.
    EXPECT_EQ(world.OverlapBoxAll({Diagonal, Diagonal}, {1.0f, 1.0f}, 45.0f), (List{box}));
    // The query takes full sizes. At (0.707, 0.707) the centres are 1 apart along the shared axis,
    // which is half a box plus half a box; 0.01 more on both axes opens a gap.
    EXPECT_TRUE(world.OverlapBoxAll({Diagonal + 0.01f, Diagonal + 0.01f}, {1.0f, 1.0f}, 45.0f).empty());
    // An area wholly inside the star's middle (outside by even-odd) meets nothing; one holding the whole star meets it.
    EXPECT_TRUE(world.OverlapAreaAll({4.95f, -0.05f}, {5.05f, 0.05f}).empty());
    EXPECT_EQ(world.OverlapAreaAll({3, -3}, {7, 3}), (List{star}));
    EXPECT_EQ(world.OverlapAreaAll({-1, -0.1f}, {12, 0.1f}), (List{box, star, edge}));
    // The two corners may come in either order: here the first has the larger x and y. The edge at
    // x = 10 lies on the area's border.
    EXPECT_EQ(world.OverlapAreaAll({12, 0.1f}, {10, -0.1f}), (List{edge}));
}

TEST(Overlap2D, ACapsuleQueryIsRoundAtItsEndsAndTurnsWithItsAngle) {
    PhysicsWorld2D world;
    // Both are small circles: one just past the round top of an upright 1 by 3 capsule, one inside its corner box.
    ColliderHandle2D aboveTop = Add(world, CircleShape2D{0.05f}, Place({0, 1.54f}));
    // From the centre of the round end at (0, 1) this is 0.602 away, more than 0.5 + 0.05, though
    // it lies within the 1 by 3 rectangle.
    ColliderHandle2D corner = Add(world, CircleShape2D{0.05f}, Place({0.45f, 1.4f}));
    ColliderHandle2D side = Add(world, CircleShape2D{0.05f}, Place({0.54f, 0}));
    using List = std::vector<ColliderHandle2D>;

    EXPECT_EQ(world.OverlapCapsuleAll({0, 0}, {1, 3}, CapsuleDirection2D::Vertical, 0.0f), (List{aboveTop, side}));
    // Turned a quarter, the capsule lies along x and reaches neither the top nor the corner.
    EXPECT_EQ(world.OverlapCapsuleAll({0, 0}, {1, 3}, CapsuleDirection2D::Vertical, 90.0f), (List{side}));
    (void)corner;
}

TEST(Overlap2D, ColliderAgainstColliderIgnoresItself) {
    PhysicsWorld2D world;
    ColliderHandle2D capsule = Add(world, CapsuleShape2D{{1, 3}});
    // Its lowest point is 1.5, exactly the capsule's top, so contact without depth has to count.
    ColliderHandle2D touching = Add(world, CircleShape2D{0.5f}, Place({0, 2.0f}));
    ColliderHandle2D apart = Add(world, CircleShape2D{0.5f}, Place({1.01f, 0.0f}));
    // Surrounds the others without any outlines crossing, so containment has to count as overlap.
    ColliderHandle2D around = Add(world, PolygonShape2D{{{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}}});
    using List = std::vector<ColliderHandle2D>;
    EXPECT_EQ(world.OverlapCollider(capsule), (List{touching, around}));
    EXPECT_EQ(world.OverlapCollider(apart), (List{around}));
}

TEST(ClosestPoint2D, LiesOnTheSurfaceOrIsThePointItselfInside) {
    PhysicsWorld2D world;
    ColliderHandle2D box = Add(world, BoxShape2D{{1, 1}, {}, 0.5f}, Place({0, 0}, 0.0f, {2, 2}));
    ColliderHandle2D edge = Add(world, EdgeShape2D{{{0, 10}, {4, 10}}});
    Vector2 beside = world.ClosestPoint(box, {5, 0.5f});
    EXPECT_NEAR(beside.x, 2.0f, 1e-5f); // half size 1 plus the scaled radius 1
    EXPECT_NEAR(beside.y, 0.5f, 1e-5f);
    EXPECT_EQ(world.ClosestPoint(box, {0.3f, -0.2f}), Vector2(0.3f, -0.2f));
    // The point lies beyond the end of the line, so the nearest place is its end point (4, 10),
    // not a projection at x = 6.
    Vector2 onEdge = world.ClosestPoint(edge, {6, 13});
    EXPECT_NEAR(onEdge.x, 4.0f, 1e-5f);
    EXPECT_NEAR(onEdge.y, 10.0f, 1e-5f);
}

TEST(Bounds2D, FollowTheTurnedAndScaledShape) {
    PhysicsWorld2D world;
    ColliderHandle2D box = Add(world, BoxShape2D{}, Place({1, 1}, 45.0f, {2, 2}));
    Rect bounds = world.GetBounds(box);
    // Scaled to side 2, the box has half a diagonal of 1.414, which is twice Diagonal; x is the
    // left side, 1 - 1.414.
    EXPECT_NEAR(bounds.x, 1.0f - 2.0f * Diagonal, 1e-5f);
    EXPECT_NEAR(bounds.width, 4.0f * Diagonal, 1e-5f);
    EXPECT_NEAR(bounds.height, 4.0f * Diagonal, 1e-5f);
}

TEST(Registry2D, StaleHandlesNameNothingAndThrowOnUse) {
    PhysicsWorld2D world;
    ColliderHandle2D first = Add(world, BoxShape2D{});
    world.DestroyCollider(first);
    ColliderHandle2D second = Add(world, BoxShape2D{});
    // The slot is reused, so the index alone cannot tell the handles apart; the old one must still
    // be seen as dead.
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(world.IsAlive(first));
    EXPECT_THROW(world.GetBounds(first), std::out_of_range);
    EXPECT_EQ(world.OverlapPointAll({0, 0}), std::vector<ColliderHandle2D>{second});
}

} // namespace
