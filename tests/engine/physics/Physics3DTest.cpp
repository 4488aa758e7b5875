/*
 * Checks the 3D physics world directly, with no scene or components around it: rays and overlap
 * queries against placed colliders, then bodies moved by repeated steps. Each test builds a world
 * of its own, so no state passes between tests. Queries answer without a step, while body poses
 * change through Step and reach the outside through a pose sink.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld3D.h"

using namespace engine;

namespace {

ColliderHandle3D Add(PhysicsWorld3D& world, Shape3D shape, Matrix4x4 transform, bool trigger = false) {
    return world.CreateCollider({shape, transform, 0, trigger});
}

TEST(Physics3D, RaysMeetTurnedScaledBoxesAndSpheresNearestFirst) {
    PhysicsWorld3D world;
    // Turned 90 degrees about y and stretched along its own x: 4 deep along world z.
    ColliderHandle3D box = Add(world, BoxShape3D{}, Matrix4x4::TRS({0, 0, 10}, Quaternion::Euler(0, 90, 0), {4, 1, 1}));
    ColliderHandle3D sphere = Add(world, SphereShape3D{{}, 0.5f}, Matrix4x4::TRS({0, 0, 4}, {}, {1, 3, 1}));
    ColliderHandle3D trigger = Add(world, SphereShape3D{}, Matrix4x4::Translate({0, 0, 6}), true);

    // The direction is two units long, yet the distances below are in world units, so its length
    // does not scale them.
    auto hits = world.RaycastAll({0, 0, 0}, {0, 0, 2});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, sphere);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f); // radius 0.5 times the largest axis
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hits[1].collider, trigger);
    EXPECT_EQ(hits[2].collider, box);
    EXPECT_NEAR(hits[2].distance, 8.0f, 1e-4f);
    EXPECT_NEAR(hits[2].normal.z, -1.0f, 1e-4f);

    EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, {0xFFFFFFFFu, false})->collider, sphere);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 2.0f));
    world.SetEnabled(sphere, false);
    // The trigger at z = 6 is now the nearest collider, and the false in the filter leaves it out,
    // so the box is hit.
    EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, {0xFFFFFFFFu, false})->collider, box);
    // From inside the box the ray does not meet it.
    EXPECT_FALSE(world.Raycast(box, {0, 0, 10}, {0, 0, 1}));
    EXPECT_TRUE(world.Raycast(box, {0, 3, 10}, {0, -1, 0}));
}

TEST(Physics3D, SphereAndBoxOverlaps) {
    PhysicsWorld3D world;
    ColliderHandle3D box = Add(world, BoxShape3D{}, Matrix4x4::TRS({}, Quaternion::Euler(0, 0, 45), Vector3::One()));
    ColliderHandle3D sphere = Add(world, SphereShape3D{}, Matrix4x4::Translate({5, 0, 0}));
    using List = std::vector<ColliderHandle3D>;
    float corner = std::sqrt(0.5f);
    EXPECT_EQ(world.OverlapSphere({corner + 0.99f, 0, 0}, 1.0f), (List{box}));
    EXPECT_TRUE(world.OverlapSphere({corner + 1.01f, 0, 0}, 1.0f).empty());
    EXPECT_EQ(world.OverlapSphere({3, 0, 0}, 4.0f), (List{box, sphere}));
    EXPECT_EQ(world.OverlapBox({4, 0, 0}, {0.55f, 0.1f, 0.1f}, Quaternion::Identity()), (List{sphere}));
    // The extents are half sizes. Both boxes are turned 45 degrees, so a shift of 1.2 along x is
    // 0.85 along their shared axis, less than 0.5 + 0.5; a shift of 1.5 is 1.06 and misses.
    EXPECT_EQ(world.OverlapBox({1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45)), (List{box}));
    EXPECT_TRUE(world.OverlapBox({1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45)).empty());
    Bounds bounds = world.GetBounds(box);
    EXPECT_NEAR(bounds.extents.x, corner, 1e-5f);
}

TEST(Physics3D, BodiesIntegrateTheirVelocities) {
    PhysicsWorld3D world;
    BodyHandle3D thrown = world.CreateBody({.velocity = {1, 0, 0}});
    BodyHandle3D spinning =
        world.CreateBody({.angularVelocity = {0, 0, Mathf::PI / 2.0f}, .angularDrag = 0.0f, .useGravity = false});
    BodyHandle3D held = world.CreateBody({.velocity = {1, 0, 0}, .isKinematic = true});
    std::optional<BodyPose3D> written;
    world.SetPoseSink(thrown, [&](const BodyPose3D& pose) { written = pose; });
    for (int i = 0; i < 50; ++i)
        world.Step(0.02f);
    EXPECT_NEAR(world.Body(thrown).pose.position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.Body(thrown).velocity.y, -9.81f, 1e-3f);
    // Fifty steps make one second, a fall of about 5; the loose bound leaves room for the way a
    // step integrates.
    EXPECT_LT(world.Body(thrown).pose.position.y, -4.0f);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->position, world.Body(thrown).pose.position);
    EXPECT_NEAR(world.Body(spinning).pose.rotation.EulerAngles().z, 90.0f, 0.1f);
    // A kinematic body in this world ignores its velocity, unlike one in the 2D world.
    EXPECT_EQ(world.Body(held).pose.position, Vector3::Zero());
}

} // namespace
