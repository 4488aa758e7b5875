/*
 * Steps the 2D physics world and checks how bodies fall, rest, report contacts and obey joints.
 * Most tests start from Scene, a world with a fixed floor, drop a unit box on it and read pose,
 * velocity and events afterwards. Scene::Run takes whole steps of 0.02 seconds and drains the
 * contact queue after each, so the events it returns stay in the order of the steps. Expected
 * heights follow from the geometry: a box of side 1 resting on y = 0 has its centre at 0.5.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/PhysicsWorld2D.h"

using namespace engine;

namespace {

constexpr float Step = 0.02f;

Matrix4x4 At(Vector2 position, Vector2 scale = {1.0f, 1.0f}) {
    return Matrix4x4::TRS(position, Quaternion::Identity(), {scale.x, scale.y, 1.0f});
}

/// A world with a wide static floor whose top is at y = 0.
struct Scene {
    PhysicsWorld2D world;
    ColliderHandle2D floor;

    Scene() {
        ColliderDesc2D desc;
        desc.shape = BoxShape2D{{20.0f, 1.0f}};
        desc.transform = At({0.0f, -0.5f});
        floor = world.CreateCollider(desc);
    }

    // A unit box on a body of its own, its collider riding on the body.
    std::pair<BodyHandle2D, ColliderHandle2D> Box(Vector2 position, BodyType2D type = BodyType2D::Dynamic,
                                                  uint32_t layer = 0) {
        // The body comes first because the collider's description needs its handle. Both get the
        // same position, so the collider starts centred on its body.
        BodyHandle2D body = world.CreateBody({type, {position, 0.0f}});
        ColliderDesc2D desc;
        desc.transform = At(position);
        desc.body = body;
        desc.layer = layer;
        return {body, world.CreateCollider(desc)};
    }

    std::vector<ContactEvent2D> Run(float seconds) {
        std::vector<ContactEvent2D> events;
        // Rounds to the nearest number of steps: 0.02 seconds give 1.5 before the cast and thus
        // one step, which the platform test counts on.
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) {
            world.Step(Step);
            for (auto& event : world.DrainContacts())
                events.push_back(std::move(event));
        }
        return events;
    }
};

// Solid contacts are counted unless the last argument asks for triggers, so a trigger event does
// not show up in a plain count.
size_t Count(const std::vector<ContactEvent2D>& events, ContactPhase2D phase, bool trigger = false) {
    return std::count_if(events.begin(), events.end(),
                         [&](const ContactEvent2D& e) { return e.phase == phase && e.isTrigger == trigger; });
}

TEST(Dynamics2D, ABoxFallsOntoTheFloorAndRestsThere) {
    Scene scene;
    auto [body, collider] = scene.Box({0.0f, 5.0f});
    std::optional<BodyPose2D> written;
    scene.world.SetPoseSink(body, [&](const BodyPose2D& pose) { written = pose; });
    // The fall of 4.5 takes just under a second; the rest of the time lets the box settle, so its
    // speed can be checked against 0.
    scene.Run(3.0f);
    BodyPose2D pose = scene.world.GetPose(body);
    EXPECT_NEAR(pose.position.y, 0.5f, 0.02f);
    EXPECT_NEAR(pose.position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(scene.world.GetVelocity(body).y, 0.0f, 1e-2f);
    ASSERT_TRUE(written);
    EXPECT_NEAR(written->position.y, pose.position.y, 1e-5f);
    // Its collider rides along, so queries find it where it lies.
    EXPECT_EQ(scene.world.OverlapPointAll({0.0f, 0.6f}), std::vector<ColliderHandle2D>{collider});
}

// A fixed collider that has already taken part in steps follows each later change of it all the same.
TEST(Dynamics2D, AFixedColliderFollowsEveryChangeMadeAfterItsFirstSteps) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        float restingY; // where the box comes to rest, or below -1 for through the floor
    };
    const Case cases[] = {
        {"unchanged", [](Scene&) {}, 0.5f},
        {"switched off", [](Scene& scene) { scene.world.SetEnabled(scene.floor, false); }, -2.0f},
        {"made a trigger", [](Scene& scene) { scene.world.SetTrigger(scene.floor, true); }, -2.0f},
        {"moved to a layer the box passes through",
         [](Scene& scene) {
             scene.world.SetLayerCollision(0, 3, false);
             scene.world.SetLayer(scene.floor, 3);
         },
         -2.0f},
        {"moved down",
         [](Scene& scene) {
             // The top is now at -4, so the box would rest at -3.5; an expected value below -1 is
             // checked just as y < -1.
             scene.world.SetTransform(scene.floor, At({0.0f, -4.5f}));
         },
         -3.5f},
        {"given a new shape",
         [](Scene& scene) {
             // The shape's own offset adds to the transform: centre -0.5 + 2 = 1.5, top 2, box at
             // 2.5.
             scene.world.SetShape(scene.floor, BoxShape2D{{20.0f, 1.0f}, {0.0f, 2.0f}});
         },
         2.5f},
    };
    for (const Case& c : cases) {
        Scene scene;
        auto [body, collider] = scene.Box({0.0f, 6.0f});
        // Five steps drop the box by about 0.06, so the floor has taken part in steps but has not
        // been touched when the change comes.
        scene.Run(0.1f);
        c.change(scene);
        scene.Run(3.0f);
        const float y = scene.world.GetPose(body).position.y;
        if (c.restingY < -1.0f)
            EXPECT_LT(y, -1.0f) << c.name;
        else
            EXPECT_NEAR(y, c.restingY, 0.05f) << c.name;
    }
}

TEST(Dynamics2D, ABodyWithoutAColliderFallsByItsGravityScale) {
    PhysicsWorld2D world;
    BodyHandle2D falling = world.CreateBody({});
    BodyHandle2D floating = world.CreateBody({.gravityScale = 0.0f});
    for (int i = 0; i < 50; ++i)
        world.Step(Step);
    EXPECT_NEAR(world.GetVelocity(falling).y, -9.81f, 1e-3f);
    EXPECT_LT(world.GetPose(falling).position.y, -4.0f);
    EXPECT_EQ(world.GetPose(floating).position, Vector2(0.0f, 0.0f));
}

TEST(Dynamics2D, ContactsAreQueuedAndReportedOncePerBeginAndEnd) {
    Scene scene;
    auto [body, box] = scene.Box({0.0f, 2.0f});
    auto landing = scene.Run(2.0f);
    // Asserted, since the search below is dereferenced and needs an Enter to find.
    ASSERT_EQ(Count(landing, ContactPhase2D::Enter), 1u);
    EXPECT_EQ(Count(landing, ContactPhase2D::Exit), 0u);
    EXPECT_GT(Count(landing, ContactPhase2D::Stay), 10u);
    const ContactEvent2D& enter =
        *std::find_if(landing.begin(), landing.end(), [](const auto& e) { return e.phase == ContactPhase2D::Enter; });
    // Which of the two is the event's collider is left open, and the normal check below turns its
    // sign accordingly.
    EXPECT_TRUE((enter.collider == box && enter.other == scene.floor) ||
                (enter.collider == scene.floor && enter.other == box));
    ASSERT_FALSE(enter.points.empty());
    for (Vector2 point : enter.points)
        EXPECT_NEAR(point.y, 0.0f, 0.05f);
    // The normal points from the event's collider to its other.
    EXPECT_NEAR(enter.normal.y, enter.collider == box ? -1.0f : 1.0f, 1e-3f);

    // Thrown up at 8, the box is still rising after half a second (8 - 4.9 = 3.1), so it cannot
    // land again and one Exit is expected with no Enter.
    scene.world.SetVelocity(body, {0.0f, 8.0f});
    auto leaving = scene.Run(0.5f);
    EXPECT_EQ(Count(leaving, ContactPhase2D::Exit), 1u);
    EXPECT_EQ(Count(leaving, ContactPhase2D::Enter), 0u);
}

TEST(Dynamics2D, TriggersReportEnterStayAndExitWithoutPushing) {
    Scene scene;
    ColliderDesc2D zone;
    zone.shape = BoxShape2D{{4.0f, 1.0f}};
    zone.transform = At({0.0f, 3.0f});
    zone.isTrigger = true;
    ColliderHandle2D trigger = scene.world.CreateCollider(zone);
    // The zone spans y from 2.5 to 3.5, so the box touches it from y = 4 down to y = 2 and leaves
    // well before it lands.
    auto [body, box] = scene.Box({0.0f, 6.0f});
    auto events = scene.Run(2.0f);
    EXPECT_EQ(Count(events, ContactPhase2D::Enter, true), 1u);
    EXPECT_GE(Count(events, ContactPhase2D::Stay, true), 1u);
    EXPECT_EQ(Count(events, ContactPhase2D::Exit, true), 1u);
    for (const auto& e : events) {
        if (!e.isTrigger) continue;
        EXPECT_TRUE(e.collider == trigger || e.other == trigger);
        EXPECT_TRUE(e.points.empty());
    }
    EXPECT_NEAR(scene.world.GetPose(body).position.y, 0.5f, 0.02f);
}

TEST(Dynamics2D, TheLayerMatrixLetsLayersPassThroughEachOther) {
    Scene scene;
    scene.world.SetLayer(scene.floor, 2);
    scene.world.SetLayerCollision(1, 2, false);
    // The pair was set as (1, 2) and is read as (2, 1): the matrix is symmetric.
    EXPECT_FALSE(scene.world.GetLayerCollision(2, 1));
    auto [ghost, ghostCollider] = scene.Box({-3.0f, 2.0f}, BodyType2D::Dynamic, 1);
    auto [solid, solidCollider] = scene.Box({3.0f, 2.0f}, BodyType2D::Dynamic, 0);
    auto events = scene.Run(1.5f);
    EXPECT_LT(scene.world.GetPose(ghost).position.y, -2.0f);
    EXPECT_NEAR(scene.world.GetPose(solid).position.y, 0.5f, 0.02f);
    // The single Enter is the solid box's; the ghost passing through the floor must not report
    // one.
    EXPECT_EQ(Count(events, ContactPhase2D::Enter), 1u);
}

TEST(Dynamics2D, BodyTypeSwitchesAtRunTime) {
    Scene scene;
    auto [body, collider] = scene.Box({0.0f, 5.0f});
    scene.Run(0.3f);
    scene.world.SetBodyType(body, BodyType2D::Static);
    float heldAt = scene.world.GetPose(body).position.y;
    EXPECT_LT(heldAt, 5.0f);
    scene.Run(0.5f);
    EXPECT_EQ(scene.world.GetPose(body).position.y, heldAt);
    EXPECT_EQ(scene.world.GetBodyType(body), BodyType2D::Static);

    // Kinematic: moves by its velocity, untouched by gravity.
    scene.world.SetBodyType(body, BodyType2D::Kinematic);
    scene.world.SetVelocity(body, {1.0f, 0.0f});
    scene.Run(1.0f);
    EXPECT_NEAR(scene.world.GetPose(body).position.x, 1.0f, 1e-3f);
    EXPECT_NEAR(scene.world.GetPose(body).position.y, heldAt, 1e-5f);

    scene.world.SetBodyType(body, BodyType2D::Dynamic);
    // Should the box keep its sideways speed of 1, it still ends near x = 4 on a floor that
    // reaches to 10.
    scene.Run(3.0f);
    EXPECT_NEAR(scene.world.GetPose(body).position.y, 0.5f, 0.02f);
}

TEST(Dynamics2D, NonDynamicBodiesFollowTheirTransformAndCarryTheirColliders) {
    Scene scene;
    BodyPose2D where{{4.0f, 2.0f}, 0.0f};
    Matrix4x4 transform = At(where.position);
    BodyHandle2D platform = scene.world.CreateBody({.type = BodyType2D::Kinematic});
    // The source is read again in later steps, so assigning to where moves the platform. The
    // lambda holds a reference, and where must outlive the steps.
    scene.world.SetPoseSource(platform, [&] { return where; });
    ColliderDesc2D desc;
    desc.shape = BoxShape2D{{4.0f, 0.5f}};
    desc.body = platform;
    ColliderHandle2D deck = scene.world.CreateCollider(desc);
    scene.world.SetTransformSource(deck, [&] { return transform; });
    auto [crate, crateCollider] = scene.Box({4.0f, 3.0f});
    scene.Run(1.0f);
    // The deck's top is at 2 + 0.25, and half a box more gives 2.75.
    EXPECT_NEAR(scene.world.GetPose(crate).position.y, 2.75f, 0.02f);

    where = {{-4.0f, 2.0f}, 0.0f};
    // Body and deck read separate sources, so both are changed to keep them in one place.
    transform = At(where.position);
    scene.Run(0.02f);
    EXPECT_EQ(scene.world.GetPose(platform).position, where.position);
    // With the platform gone from under it the crate falls to the floor.
    scene.Run(2.0f);
    EXPECT_NEAR(scene.world.GetPose(crate).position.y, 0.5f, 0.02f);
}

TEST(Dynamics2D, AHingeKeepsToItsLimits) {
    PhysicsWorld2D world;
    // A bar pinned to the world at its left end swings down under gravity.
    auto bar = [&](bool limited) {
        BodyHandle2D body = world.CreateBody({});
        ColliderDesc2D desc;
        desc.shape = BoxShape2D{{2.0f, 0.2f}, {1.0f, 0.0f}};
        desc.body = body;
        world.CreateCollider(desc);
        // The two bars start in the same place on layer 0; with the layer cut off from itself they
        // swing without pushing each other.
        world.SetLayerCollision(0, 0, false);
        return world.CreateHinge({.body = body, .useLimits = limited, .lowerAngle = -30.0f, .upperAngle = 30.0f});
    };
    JointHandle2D limited = bar(true);
    JointHandle2D free = bar(false);
    float lowest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        world.Step(Step);
        lowest = std::min(lowest, world.GetHingeAngle(limited));
        EXPECT_LE(world.GetHingeAngle(limited), 30.5f);
    }
    EXPECT_GE(lowest, -31.0f);
    EXPECT_NEAR(world.GetHingeAngle(limited), -30.0f, 1.0f);
    EXPECT_LT(world.GetHingeAngle(free), -60.0f);
}

TEST(Dynamics2D, AHingeMotorTurnsAtItsSpeed) {
    PhysicsWorld2D world;
    world.SetGravity({0.0f, 0.0f});
    BodyHandle2D wheel = world.CreateBody({.pose = {{2.0f, 1.0f}, 0.0f}});
    JointHandle2D hinge = world.CreateHinge({.body = wheel, .useMotor = true, .motorSpeed = 90.0f});
    for (int i = 0; i < 50; ++i)
        world.Step(Step);
    EXPECT_NEAR(world.GetHingeSpeed(hinge), 90.0f, 0.5f);
    // One second at 90 degrees per second; a step is 1.8 degrees, so the tolerance allows for less
    // than two.
    EXPECT_NEAR(world.GetHingeAngle(hinge), 90.0f, 3.0f);
    EXPECT_NEAR(world.GetPose(wheel).position.x, 2.0f, 1e-3f);
    world.DestroyBody(wheel);
    // A hinge does not outlive its body.
    EXPECT_FALSE(world.IsAlive(hinge));
}

} // namespace
