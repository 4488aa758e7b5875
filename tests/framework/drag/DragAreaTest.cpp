/*
 * Casts rays at planes and colliders and compares the answers of the drag areas with points worked
 * out by hand. A QVPlane answers with a point clamped into its rectangle. The 2D and 3D areas look
 * at their own listed colliders first; without a hit the 2D area may use the plane's point as it
 * is, while the 3D area looks from that point for the surface of a collider. The runtime is reset
 * around each test, so no collider is left for the next one to hit.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders2D.h"
#include "framework/drag/areas/QVDragAreaController2D.h"
#include "framework/drag/areas/QVDragAreaController3D.h"
#include "framework/drag/areas/QVPlane.h"

namespace framework::test {
namespace {

using engine::Vector3;
using QVCommon::QVPlane;
using QVCommon::QVRay;

// Compared axis by axis with a small tolerance, as rotations and casts leave rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class DragArea : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    QVPlane& MakePlane(Vector3 position, Vector3 euler, float width, float height) {
        engine::Entity& entity = engine::Entity::Create("Plane");
        entity.GetTransform().SetPosition(position);
        entity.GetTransform().SetEulerAngles(euler);
        QVPlane& plane = entity.AddComponent<QVPlane>();
        plane.width = width;
        plane.height = height;
        return plane;
    }
    // The box is one unit wide, so its faces lie half a unit from the centre; the expected points
    // below count on that.
    engine::BoxCollider2D& MakeBox2D(const char* name, engine::Vector2 centre) {
        engine::Entity& entity = engine::Entity::Create(name);
        entity.GetTransform().SetPosition({centre.x, centre.y, 0});
        auto& box = entity.AddComponent<engine::BoxCollider2D>();
        box.SetSize({1, 1});
        return box;
    }
};

TEST_F(DragArea, ThePlaneClampsItsPointIntoTheRectangleAlongItsOwnAxes) {
    struct Case {
        const char* what;
        QVRay ray;
        Vector3 expected;
    };
    // Turned a quarter about z: the 6-unit width lies along world y, the 2-unit height along world x.
    QVPlane& plane = MakePlane({1, 0, 0}, {0, 0, 90}, 6.0f, 2.0f);
    // The rectangle covers x from 0 to 2 and y from -3 to 3. A hit at (9, 9) is thus brought to
    // (2, 3). The third ray starts at z 5 and points away, yet is followed backwards to the plane.
    // The last never meets the plane, so its origin is clamped instead and keeps its z of -4.
    for (const Case& c : {
             Case{"inside", {{1.5f, 2.0f, -10}, {0, 0, 1}}, {1.5f, 2.0f, 0}},
             Case{"beyond both edges", {{9, 9, -10}, {0, 0, 1}}, {2.0f, 3.0f, 0}},
             Case{"behind the ray's origin", {{0, -9, 5}, {0, 0, 1}}, {0.0f, -3.0f, 0}},
             Case{"along the plane: its origin, clamped", {{9, 1, -4}, {1, 0, 0}}, {2.0f, 1.0f, -4}},
         }) {
        SCOPED_TRACE(c.what);
        ExpectNear(plane.Raycast(c.ray), c.expected);
    }
    ExpectNear(plane.Plane().normal, {0, 0, 1});
    plane.GetTransform().SetPosition({1, 0, 3});
    // The distance is minus the normal times a point of the plane: -(1 * 3) = -3.
    EXPECT_NEAR(plane.Plane().distance, -3.0f, 1e-5f) << "a moved plane is rebuilt at the next query";
}

TEST_F(DragArea, TheTwoDimensionalAreaCountsOnlyItsCollidersAndFallsBackOnThePlane) {
    QVPlane& plane = MakePlane({}, {}, 4.0f, 4.0f);
    engine::BoxCollider2D& box = MakeBox2D("Box", {0, 0});
    // The ray passes through both the box and the plane's rectangle, so the settings of a case
    // decide the answer, not the position.
    QVRay ray{{0.25f, 0.25f, -10}, {0, 0, 1}};
    struct Case {
        const char* what;
        bool listed, dragOnPlane, hasPlane;
        std::optional<Vector3> point;
        Vector3 normal;
    };
    for (const Case& c : {
             Case{"a listed collider", true, false, false, Vector3{0.25f, 0.25f, 0}, {}},
             Case{"an unlisted collider, the plane", false, true, true, Vector3{0.25f, 0.25f, 0}, {0, 0, 1}},
             Case{"an unlisted collider, no plane answer", false, false, true, std::nullopt, {}},
             Case{"dragging on a plane that is missing", false, true, false, std::nullopt, {}},
         }) {
        SCOPED_TRACE(c.what);
        QVCommon::QVDragAreaController2D area;
        if (c.listed) area.AddDragCollider(&box);
        area.dragOnPlane = c.dragOnPlane;
        if (c.hasPlane) area.fallbackPlane = engine::Ref<QVPlane>(plane);
        // Starts with a value no cast gives, to show that a cast without an answer still clears it
        // to zero.
        Vector3 normal{9, 9, 9};
        std::optional<Vector3> point = area.Raycast(ray, normal);
        ASSERT_EQ(point.has_value(), c.point.has_value());
        if (point) ExpectNear(*point, *c.point);
        if (c.listed) continue; // a point test's normal belongs to the engine
        ExpectNear(normal, c.normal);
    }
}

TEST_F(DragArea, HitsAreOrderedByDistanceOrByListAndOnlyTheFirstTenCount) {
    std::vector<engine::BoxCollider2D*> boxes;
    // Box i is centred at 2(i + 1), so the ray enters it at x = 2i + 1.5: 3.5 for box 1, 7.5 for
    // box 3, 19.5 for box 9.
    for (int i = 0; i < 12; ++i)
        boxes.push_back(&MakeBox2D("Box", {2.0f * static_cast<float>(i + 1), 0}));
    // A sideways ray from the left meets the boxes in turn, 1.5 units apart from face to face.
    QVRay ray{{0, 0, 0}, {1, 0, 0}};
    QVCommon::QVDragAreaController2D area;
    // The farther box is listed first, so that list order and distance disagree.
    area.AddDragCollider(boxes[3]);
    area.AddDragCollider(boxes[1]);
    Vector3 normal;
    ExpectNear(*area.Raycast(ray, normal), {3.5f, 0, 0});
    ExpectNear(normal, {-1, 0, 0});
    area.preferClosest = false;
    // The first of the list wins now.
    ExpectNear(*area.Raycast(ray, normal), {7.5f, 0, 0});

    area.dragColliders.clear();
    // Unlisted boxes use up the ten places too: boxes 0 to 9 fill them, and box 10 is dropped
    // before the list is consulted.
    area.AddDragCollider(boxes[10]);
    EXPECT_FALSE(area.Raycast(ray, normal)) << "the eleventh hit is beyond the capacity";
    area.AddDragCollider(boxes[9]);
    ExpectNear(*area.Raycast(ray, normal), {19.5f, 0, 0});
    area.RemoveDragCollider(boxes[9]);
    EXPECT_EQ(area.CollidersCount(), 1);
}

TEST_F(DragArea, OffEveryColliderTheThreeDimensionalAreaSnapsToTheSurfaceSeenFromThePlanePoint) {
    QVPlane& plane = MakePlane({}, {}, 20.0f, 20.0f);
    engine::Entity& entity = engine::Entity::Create("Shelf");
    entity.GetTransform().SetPosition({0, 0, 5});
    engine::BoxCollider& box = entity.AddComponent<engine::BoxCollider>();
    QVCommon::QVDragAreaController3D area;
    area.colliders.emplace_back(&box);
    // At x 3 the ray goes past the box, whose side ends at x 0.5.
    QVRay miss{{3, 0, -10}, {0, 0, 1}};
    Vector3 normal{9, 9, 9};
    EXPECT_FALSE(area.Raycast(miss, normal)) << "no plane, no answer";
    ExpectNear(normal, {});

    area.fallbackPlane = engine::Ref<QVPlane>(plane);
    std::optional<Vector3> point = area.Raycast(miss, normal);
    ASSERT_TRUE(point) << "even with dragging on the plane off";
    // From (3, 0, 0) toward the box's centre the way enters its near face at z 4.5.
    ExpectNear(*point, {0.3f, 0, 4.5f});
    // The normal of the surface that was reached, not the plane's, which points the other way.
    ExpectNear(normal, {0, 0, -1});

    QVRay hit{{0.25f, 0, -10}, {0, 0, 1}};
    // The plane lies nearer to the ray's origin than the box, but a direct hit on a listed
    // collider comes first.
    ExpectNear(*area.Raycast(hit, normal), {0.25f, 0, 4.5f});
}

} // namespace
} // namespace framework::test
