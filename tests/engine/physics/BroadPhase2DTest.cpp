/*
 * Compares the queries of PhysicsWorld2D with a plain reference that tests every collider in turn.
 * Fixture holds a world and its own record of each collider and applies every random change to
 * both; Expected and ExpectedRay then work out from the records alone what a query should return.
 * The main test alternates batches of changes with queries and requires the same hits in the same
 * order. A second test places a few colliders of extreme position and size by hand and checks the
 * results against fixed lists.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld2D.h"

using namespace engine;

namespace {

/// What the test knows of one collider, to answer every query by testing each shape in turn.
struct Known {
    ColliderHandle2D handle;
    Shape2D shape;
    Matrix4x4 transform;
    uint32_t layer = 0;
    bool trigger = false;
    bool enabled = true;
    // Given by a source: watched ones are told when they move, the others are never told.
    bool sourced = false;
    bool watched = false;
};

// Widens the rectangle by the given amount on all four sides: {0, 0, 2, 2} grown by 0.5 becomes
// {-0.5, -0.5, 3, 3}.
Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.0f * by, rect.height + 2.0f * by};
}

/// Colliders of every kind and of sizes from a crumb to a wall, set down, moved, switched off and taken away at random.
class Fixture {
public:
    // All random choices come from this one generator, so with the same standard library a seed
    // repeats the same run, and a failing round can be replayed.
    explicit Fixture(unsigned seed) : _random(seed) {}

    // Creates a collider in the world and the matching record. It pushes to _known and _sourceOf
    // together, since the two are read by the same index. One collider in four gets a transform
    // source, and two in three of those are watched.
    void Add() {
        Known known;
        known.shape = RandomShape();
        known.transform = RandomPlace();
        known.layer = Pick(0, 3);
        known.trigger = Pick(0, 4) == 0;
        ColliderDesc2D desc;
        desc.shape = known.shape;
        desc.transform = known.transform;
        desc.layer = known.layer;
        desc.isTrigger = known.trigger;
        known.handle = world.CreateCollider(desc);
        if (Pick(0, 3) == 0) {
            known.sourced = true;
            known.watched = Pick(0, 2) != 0;
            // The matrix lives on the heap because the source keeps its raw address. When the
            // vector grows, only the owning pointers move and the matrix stays where it is.
            Matrix4x4* where = _sources.emplace_back(std::make_unique<Matrix4x4>(known.transform)).get();
            world.SetTransformSource(
                known.handle, [where] { return *where; }, known.watched);
            _sourceOf.push_back(where);
        } else {
            _sourceOf.push_back(nullptr);
        }
        _known.push_back(known);
    }

    // One random change to a random collider.
    void Change() {
        // Adds when nothing is left or in one change of ten. Destroying takes a sixth of the other
        // nine tenths, 0.15, so the number of colliders falls slowly: 40 rounds of 12 changes take
        // about 480 * 0.05 = 24 from the first 150.
        if (_known.empty() || Pick(0, 9) == 0) return Add();
        size_t at = static_cast<size_t>(Pick(0, static_cast<int>(_known.size()) - 1));
        Known& known = _known[at];
        // Two of the six values move the collider, so moving is twice as likely as each other
        // change.
        switch (Pick(0, 5)) {
        case 0:
        case 1:
            known.transform = RandomPlace();
            // A sourced collider is moved by writing the matrix its source reads, never through
            // SetTransform. A watched one is then announced with MarkMoved; for an unwatched one
            // the world gets no call and has to find the new place by itself.
            if (Matrix4x4* source = _sourceOf[at]) {
                *source = known.transform;
                if (known.watched) world.MarkMoved(known.handle);
            } else {
                world.SetTransform(known.handle, known.transform);
            }
            break;
        case 2:
            known.enabled = !known.enabled;
            world.SetEnabled(known.handle, known.enabled);
            break;
        case 3:
            known.shape = RandomShape();
            world.SetShape(known.handle, known.shape);
            break;
        case 4:
            known.layer = Pick(0, 3);
            world.SetLayer(known.handle, known.layer);
            break;
        default:
            // The world is told first, because known refers into the vector and is no longer valid
            // after the erase. Erasing keeps the remaining records in creation order, which
            // Expected relies on. The matrix stays in _sources until the fixture goes.
            world.DestroyCollider(known.handle);
            _known.erase(_known.begin() + static_cast<std::ptrdiff_t>(at));
            _sourceOf.erase(_sourceOf.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        }
    }

    // The colliders that pass the filter and meet the area's bounds and the exact test, in the order made.
    template <typename Test>
    std::vector<ColliderHandle2D> Expected(const QueryFilter2D& filter, const Rect& area, Test test) const {
        std::vector<ColliderHandle2D> found;
        for (const Known& known : _known) {
            if (!Passes(known, filter)) continue;
            WorldShape2D placed = WorldShape2D::Place(known.shape, known.transform);
            // A collider must pass both tests: its bounds, widened by the tolerance, have to meet
            // the query's area, and the exact shape test has to agree.
            if (Grown(placed.Bounds(), geometry2d::Tolerance).Overlaps(area) && test(placed))
                found.push_back(known.handle);
        }
        return found;
    }

    std::vector<RaycastHit2D> ExpectedRay(Vector2 origin, Vector2 direction, float distance,
                                          const QueryFilter2D& filter) const {
        std::vector<RaycastHit2D> hits;
        // The direction is normalized so that hit distances are lengths in world units whatever
        // the length of the vector passed in.
        Vector2 unit = direction.Normalized();
        for (const Known& known : _known) {
            if (!Passes(known, filter)) continue;
            auto entry = WorldShape2D::Place(known.shape, known.transform).Raycast(origin, unit, distance);
            if (entry) hits.push_back({known.handle, origin + unit * entry->distance, entry->normal, entry->distance});
        }
        // Made in order, so a stable sort by distance keeps the order made among equals.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
        return hits;
    }

    const std::vector<Known>& Colliders() const { return _known; }
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(_random); }
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(_random); }
    Vector2 Anywhere() { return {Uniform(-60.0f, 60.0f), Uniform(-60.0f, 60.0f)}; }

    PhysicsWorld2D world;

private:
    static bool Passes(const Known& known, const QueryFilter2D& filter) {
        // Each layer is one bit of the mask: layer 3 is 1 << 3 = 8, so the mask 0b1011 admits
        // layers 0, 1 and 3 and leaves out 2.
        return known.enabled && (filter.layerMask & (1u << known.layer)) != 0 &&
               (!known.trigger || filter.includeTriggers);
    }

    float Size() {
        // From a crumb to a wall across the whole room.
        return std::exp2(Uniform(-6.0f, 6.5f));
    }

    Shape2D RandomShape() {
        Vector2 offset{Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f)};
        switch (Pick(0, 4)) {
        case 0: return BoxShape2D{{Size(), Size()}, offset, Pick(0, 3) == 0 ? 0.1f : 0.0f};
        case 1: return CircleShape2D{Size() * 0.5f, offset};
        case 2: return CapsuleShape2D{{Size(), Size()}, offset, CapsuleDirection2D::Vertical};
        case 3: {
            float size = Size();
            std::vector<Vector2> outline;
            // Five unordered random points: the outline may be concave or cross itself. World and
            // reference get the same shape, so they still have to agree.
            for (int i = 0; i < 5; ++i)
                outline.push_back({Uniform(-size, size), Uniform(-size, size)});
            return PolygonShape2D{{outline}, offset};
        }
        default: {
            float size = Size();
            return EdgeShape2D{{{-size, Uniform(-1.0f, 1.0f)}, {0.0f, 0.0f}, {size, Uniform(-1.0f, 1.0f)}}, offset};
        }
        }
    }

    Matrix4x4 RandomPlace() {
        Vector2 at = Anywhere();
        // Half of the places get a negative x scale, which mirrors the shape as well as stretching
        // it.
        float scale = Uniform(0.5f, 2.0f) * (Pick(0, 1) ? 1.0f : -1.0f);
        return Matrix4x4::TRS({at.x, at.y, 0.0f}, Quaternion::Euler(0.0f, 0.0f, Uniform(0.0f, 360.0f)),
                              {scale, Uniform(0.5f, 2.0f), 1.0f});
    }

    std::mt19937 _random;
    std::vector<Known> _known;
    // Owns the matrices and only grows, so a pointer held by a source or by _sourceOf stays valid
    // for the fixture's life.
    std::vector<std::unique_ptr<Matrix4x4>> _sources;
    // Runs parallel to _known; null marks a collider placed with SetTransform.
    std::vector<Matrix4x4*> _sourceOf;
};

void ExpectSameHits(const std::vector<RaycastHit2D>& actual, const std::vector<RaycastHit2D>& expected,
                    const char* what) {
    // A size mismatch leaves this helper at once, which keeps the indexing below in range; the
    // calling test carries on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].collider, expected[i].collider) << what << " hit " << i;
        // Compared exactly, without a margin: the world has to arrive at the very same floats as
        // the reference.
        EXPECT_EQ(actual[i].distance, expected[i].distance) << what << " hit " << i;
        EXPECT_EQ(actual[i].point, expected[i].point) << what << " hit " << i;
    }
}

} // namespace

// Every query answers what testing every collider in turn answers, in the same order, through moves, new shapes,
// colliders switched off and on, taken away and made again, and sources that never say they moved.
TEST(BroadPhase2D, AnswersAsTestingEveryColliderDoes) {
    for (unsigned seed : {1u, 2u, 3u}) {
        Fixture fixture(seed);
        for (int i = 0; i < 150; ++i)
            fixture.Add();
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
            for (int change = 0; change < 12; ++change)
                fixture.Change();
            PhysicsWorld2D& world = fixture.world;
            // One round in three uses the default filter. The others ask for solid colliders on
            // layers 0, 1 and 3, so triggers and layer 2 must drop out.
            QueryFilter2D filter = fixture.Pick(0, 2) == 0 ? QueryFilter2D{} : QueryFilter2D::SolidOnly(0b1011);
            for (int query = 0; query < 8; ++query) {
                Vector2 point = fixture.Anywhere();
                EXPECT_EQ(world.OverlapPointAll(point, filter),
                          fixture.Expected(filter, {point.x, point.y, 0.0f, 0.0f},
                                           [&](const WorldShape2D& shape) { return shape.Contains(point); }))
                    << "point";
                // A ray without direction acts as a point query even at infinite distance: every
                // collider holding the point is hit at distance 0 with a zero normal, in the order
                // made.
                std::vector<RaycastHit2D> atPoint;
                for (ColliderHandle2D inside :
                     fixture.Expected(filter, {point.x, point.y, 0.0f, 0.0f},
                                      [&](const WorldShape2D& shape) { return shape.Contains(point); }))
                    atPoint.push_back({inside, point, Vector2::Zero(), 0.0f});
                ExpectSameHits(world.RaycastAll(point, Vector2::Zero(), Mathf::Infinity, filter), atPoint,
                               "ray of no direction");
                float radius = std::exp2(fixture.Uniform(-4.0f, 5.0f));
                WorldShape2D circle = WorldShape2D::Circle(point, radius);
                EXPECT_EQ(world.OverlapCircleAll(point, radius, filter),
                          fixture.Expected(filter, circle.Bounds(),
                                           [&](const WorldShape2D& shape) { return shape.Overlaps(circle); }))
                    << "circle";
                Vector2 size{std::exp2(fixture.Uniform(-4.0f, 6.0f)), std::exp2(fixture.Uniform(-4.0f, 6.0f))};
                // Turning a box by 90 degrees is the same as swapping its sides, and both sides
                // are random, so 0 to 90 covers every orientation.
                float angle = fixture.Uniform(0.0f, 90.0f);
                WorldShape2D box = WorldShape2D::Box(point, size, angle);
                EXPECT_EQ(world.OverlapBoxAll(point, size, angle, filter),
                          fixture.Expected(filter, box.Bounds(),
                                           [&](const WorldShape2D& shape) { return shape.Overlaps(box); }))
                    << "box";
                // Rays: short and long, endless, straight down as the furniture's search casts them, and from far out.
                float turn = fixture.Uniform(0.0f, 2.0f * Mathf::PI);
                Vector2 direction = query % 4 == 0 ? Vector2{0.0f, -1.0f} : Vector2{std::cos(turn), std::sin(turn)};
                float distance = query % 3 == 0 ? Mathf::Infinity : std::exp2(fixture.Uniform(-2.0f, 8.0f));
                // Queries 0 and 5 start 500 units back along the ray. Query 0 is endless and
                // passes through the point; query 5 reaches at most 2^8 = 256, so it must end at
                // least 244 short of it.
                Vector2 origin = query % 5 == 0 ? point - direction * 500.0f : point;
                ExpectSameHits(world.RaycastAll(origin, direction, distance, filter),
                               fixture.ExpectedRay(origin, direction, distance, filter), "ray");
            }
            if (!fixture.Colliders().empty()) {
                // The round number modulo the count walks through the records and stays in range
                // as colliders come and go.
                const Known& some = fixture.Colliders()[static_cast<size_t>(round) % fixture.Colliders().size()];
                WorldShape2D self = WorldShape2D::Place(some.shape, some.transform);
                std::vector<ColliderHandle2D> expected =
                    fixture.Expected(filter, Grown(self.Bounds(), geometry2d::Tolerance),
                                     [&](const WorldShape2D& shape) { return shape.Overlaps(self); });
                // The collider overlaps itself and so turns up in the reference list, whereas
                // OverlapCollider leaves it out. If the filter already excluded it, nothing is
                // erased.
                std::erase(expected, some.handle);
                EXPECT_EQ(world.OverlapCollider(some.handle, filter), expected) << "collider";
            }
        }
    }
}

// Colliders far out, huge or a mere dot stand beside those of a room and are found all the same.
TEST(BroadPhase2D, FindsCollidersOfEveryReachAndSize) {
    PhysicsWorld2D world;
    auto add = [&](Shape2D shape, Vector2 at) {
        ColliderDesc2D desc;
        desc.shape = std::move(shape);
        desc.transform = Matrix4x4::TRS({at.x, at.y, 0.0f}, Quaternion::Identity(), Vector3::One());
        return world.CreateCollider(desc);
    };
    // Near 3.0e9 neighbouring floats are 256 apart, so this box tests coordinates at which small
    // distances can no longer be told apart.
    ColliderHandle2D far = add(BoxShape2D{}, {3.0e9f, -2.0e9f});
    // Reaches 5.0e11 to each side of the origin and so contains all the others, the far box
    // included.
    ColliderHandle2D huge = add(BoxShape2D{{1.0e12f, 1.0e12f}}, {0.0f, 0.0f});
    ColliderHandle2D dot = add(CircleShape2D{1.0e-4f}, {0.25f, 0.25f});
    ColliderHandle2D room = add(BoxShape2D{{4.0f, 4.0f}}, {0.0f, 0.0f});
    using List = std::vector<ColliderHandle2D>;
    // Lists follow creation order: far, huge, dot, room. Neither size nor distance changes that.
    EXPECT_EQ(world.OverlapPointAll({3.0e9f, -2.0e9f}), (List{far, huge}));
    EXPECT_EQ(world.OverlapPointAll({0.25f, 0.25f}), (List{huge, dot, room}));
    EXPECT_EQ(world.OverlapPointAll({1.0f, -1.0f}), (List{huge, room}));
    // An endless ray from the room's middle leaves the far box behind it, and meets it when it points at it.
    auto hits = world.RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
    // The dot is missed because the ray runs along y = 0, while the dot lies at y = 0.25 with an
    // extent of only 1.0e-4. The far box is well off that line too.
    ASSERT_EQ(hits.size(), 2u);
    // Started inside both: both at 0, in the order made.
    EXPECT_EQ(hits[0].collider, huge);
    EXPECT_EQ(hits[1].collider, room);
    // From far off, an endless ray comes in to the room and the dot.
    auto incoming = world.RaycastAll({-1.0e6f, 0.25f}, {1.0f, 0.0f}, Mathf::Infinity, QueryFilter2D::Layers(1));
    // The origin lies inside the huge box, which is therefore hit first at 0. The room's edge at x
    // = -2 follows after 999998 units and the dot, near x = 0.25, after about 1000000.25. Floats
    // of that size are 0.0625 apart, fine enough to keep the two in order.
    ASSERT_EQ(incoming.size(), 3u);
    EXPECT_EQ(incoming[1].collider, room);
    EXPECT_EQ(incoming[2].collider, dot);
}
