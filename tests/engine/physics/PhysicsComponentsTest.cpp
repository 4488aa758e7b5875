/*
 * Runs the physics components through the engine's frame loop and checks what scripts see: query
 * results, contact callbacks, joint angles and transforms. Entities live in the global Runtime, so
 * the fixture resets it around each test, and Run turns seconds into frames of one fixed step.
 * ContactLog sits on entities and writes down the callbacks as text, which lets tests compare
 * whole sequences. Queries are expected to answer for the current transforms at once, while
 * contacts and body motion need frames to pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

/// Notes the contacts its entity hears, by kind.
class ContactLog : public Component, public ICollisionHandler2D {
public:
    static void Describe(Type<ContactLog>&) {}
    std::vector<std::string> heard;
    Vector2 lastNormal;

private:
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The collision's collider belongs to the other side, so the crate's log reads "enter
        // Floor". The name is that of the entity holding the collider, not the body: the floor
        // hears "Lid", not "Crate".
        heard.push_back("enter " + c.collider->Name());
        lastNormal = c.normal;
    }
    void OnCollisionExit2D(const Collision2D& c) override { heard.push_back("exit " + c.collider->Name()); }
    void OnTriggerEnter2D(Collider2D& other) override { heard.push_back("trigger enter " + other.Name()); }
    void OnTriggerExit2D(Collider2D& other) override { heard.push_back("trigger exit " + other.Name()); }
};

} // namespace
} // namespace engine

ENGINE_REGISTER(engine::ContactLog)

namespace engine {
namespace {

class PhysicsComponents : public testing::Test {
protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest count; a quotient of 4.9999 would
        // otherwise be cut to 4 and lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / Time::FixedDeltaTime() + 0.5f); ++i) {
            Runtime::Frame(Time::FixedDeltaTime());
        }
    }
    Entity& Floor() {
        Entity& floor = Entity::Create("Floor");
        // The box is 1 high, so its top lies at y = 0. With no Rigidbody2D the floor stays put.
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider2D>().SetSize({20, 1});
        return floor;
    }
};

TEST_F(PhysicsComponents, QueriesSeeAColliderMadeThisFrameOnItsCurrentTransform) {
    Entity& entity = Entity::Create("Mirrored");
    entity.GetTransform().SetLocalPose({5, 0, 0}, Quaternion::Identity(), {-2, 1, 1});
    auto& box = entity.AddComponent<BoxCollider2D>();
    // The offset is scaled and mirrored with the box: the centre lies at 5 - 2 = 3 and the width
    // is 2, so it covers x from 2 to 4. Without the mirroring it would cover 6 to 8 and miss the
    // point.
    box.SetOffset({1, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3.1f, 0}).Get(), &box);
    entity.GetTransform().SetPosition({50, 0, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({3.1f, 0}));
    EXPECT_EQ(Physics2D::Raycast({40, 0}, {1, 0})->collider.Get(), &box);

    entity.SetLayer(7);
    EXPECT_FALSE(Physics2D::OverlapPoint({48, 0}, QueryFilter2D::Layers(1u << 3)));
    EXPECT_TRUE(Physics2D::OverlapPoint({48, 0}, QueryFilter2D::Layers(1u << 7)));

    box.SetEnabled(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({48, 0}));
    // Bounds still answer for a collider that is switched off: centre 48 less half of the width 2.
    EXPECT_FLOAT_EQ(box.Bounds().x, 47.0f);
}

// A hit names the component that owns the collider it met, also once a collider taken away has left its place in the
// world to a new one, and for one switched off and on again.
TEST_F(PhysicsComponents, HitsNameTheColliderThatHoldsTheirPlaceInTheWorld) {
    Entity& first = Entity::Create("First");
    auto& gone = first.AddComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}).Get(), &gone);
    Runtime::DestroyImmediate(gone);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    Entity& second = Entity::Create("Second");
    auto& circle = second.AddComponent<CircleCollider2D>();
    auto& box = first.AddComponent<BoxCollider2D>();
    std::vector<Ref<Collider2D>> found = Physics2D::OverlapPointAll({0, 0});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Get(), &circle);
    EXPECT_EQ(found[1].Get(), &box);
    circle.SetEnabled(false);
    circle.SetEnabled(true);
    // A zero direction makes the ray a point test. The circle still comes before the box, so
    // switching it off and on did not cost it its place.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {0, 0}).front().collider.Get(), &circle);
    Runtime::DestroyImmediate(second);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}).Get(), &box);
}

// The world keeps a collider's placed shape until its transform says it moved: a move of an ancestor, a new parent
// and a move while switched off all count, and a collider taken away hears no more moves.
TEST_F(PhysicsComponents, QueriesFollowEveryMoveOfACollidersTransform) {
    Entity& shelf = Entity::Create("Shelf");
    Entity& other = Entity::Create("Other");
    other.GetTransform().SetPosition({0, 30, 0});
    Entity& cup = Entity::Create("Cup", &shelf);
    cup.GetTransform().SetLocalPosition({2, 0, 0});
    auto& box = cup.AddComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}).Get(), &box);

    shelf.GetTransform().SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({2, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({12, 0}).Get(), &box);

    // The false keeps the local position (2, 0), so under the new parent at y = 30 the cup lands
    // at (2, 30).
    cup.SetParent(&other, false);
    EXPECT_FALSE(Physics2D::OverlapPoint({12, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({2, 30}).Get(), &box);
    Runtime::Frame(Time::FixedDeltaTime());

    // Moved while inactive, the cup must come back at (2, -30), where the downward ray from (2, 0)
    // finds it.
    cup.SetActive(false);
    other.GetTransform().SetPosition({0, -30, 0});
    cup.SetActive(true);
    EXPECT_FALSE(Physics2D::OverlapPoint({2, 30}));
    EXPECT_EQ(Physics2D::Raycast({2, 0}, {0, -1})->collider.Get(), &box);

    Runtime::DestroyImmediate(box);
    // With the box still in the world, this move would put it over (2, 0), the point asked about
    // next.
    other.GetTransform().SetPosition({0, 0, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({2, 0}));
}

TEST_F(PhysicsComponents, ABodyFallsOnTheFloorAndItsHandlersHearTheContactsOnce) {
    Entity& floor = Floor();
    auto& floorLog = floor.AddComponent<ContactLog>();
    Entity& crate = Entity::Create("Crate");
    crate.GetTransform().SetPosition({0, 3, 2});
    crate.AddComponent<Rigidbody2D>();
    Entity& lid = Entity::Create("Lid", &crate); // its collider rides on the parent's body
    lid.AddComponent<CircleCollider2D>();
    auto& crateLog = crate.AddComponent<ContactLog>();

    Run(2.0f);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().z, 2.0f);
    EXPECT_EQ(crateLog.heard, std::vector<std::string>{"enter Floor"});
    EXPECT_EQ(floorLog.heard, std::vector<std::string>{"enter Lid"});
    EXPECT_NEAR(crateLog.lastNormal.y, 1.0f, 1e-3f); // from the floor towards the crate
    EXPECT_NEAR(floorLog.lastNormal.y, -1.0f, 1e-3f);

    // Kinematic, the crate is not pulled down, so the new position holds and the contact ends with
    // a single exit.
    crate.GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Kinematic);
    crate.GetTransform().SetPosition({0, 5, 2});
    Run(0.1f);
    EXPECT_EQ(crateLog.heard, (std::vector<std::string>{"enter Floor", "exit Floor"}));
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, 5.0f);
}

// Which body a collider rides is worked out again only when the scene's structure changed: each change between two
// steps must still move the collider onto the body above it now. A crate whose only collider is its lid rests on the
// floor while the lid rides its body, and does not when it does not.
TEST_F(PhysicsComponents, AColliderRidesTheBodyAboveItAfterEachChange) {
    struct Case {
        const char* change;
        bool lidOnBodyAtFirst;
        std::function<void(Entity& crate, Entity& lid)> apply;
        bool lands;
    };
    const Case cases[] = {
        {"the lid is taken off", true, [](Entity&, Entity& lid) { lid.GetTransform().SetParent(nullptr, true); },
         false},
        {"the lid is put on", false,
         [](Entity& crate, Entity& lid) { lid.GetTransform().SetParent(&crate.GetTransform(), true); }, true},
        {"the crate gets a body", true,
         [](Entity& crate, Entity&) { crate.AddComponent<Rigidbody2D>().SetBodyType(BodyType2D::Kinematic); }, true},
        {"the crate's body is switched off and on", true,
         [](Entity& crate, Entity&) {
             // The frame between off and on lets a step see the body gone; without it the two
             // calls would leave no change between steps.
             crate.GetComponent<Rigidbody2D>()->SetEnabled(false);
             Runtime::Frame(Time::FixedDeltaTime());
             crate.GetComponent<Rigidbody2D>()->SetEnabled(true);
         },
         true},
        {"the lid's entity comes back", true,
         [](Entity&, Entity& lid) {
             lid.SetActive(false);
             Runtime::Frame(Time::FixedDeltaTime());
             lid.SetActive(true);
         },
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        // The fixture resets once per test, so each case has to clear the entities of the one
        // before.
        Runtime::Reset();
        Floor();
        Entity& crate = Entity::Create("Crate");
        crate.GetTransform().SetPosition({0, 3, 0});
        Entity& lid = Entity::Create("Lid", each.lidOnBodyAtFirst ? &crate : nullptr);
        lid.GetTransform().SetPosition({0, 3, 0});
        lid.AddComponent<CircleCollider2D>();
        // Compares against the case's text: changing that name in the table means changing it here
        // too, or the crate gets a body too early.
        const bool bodyAtFirst = std::string_view(each.change) != "the crate gets a body";
        if (bodyAtFirst) crate.AddComponent<Rigidbody2D>().SetBodyType(BodyType2D::Kinematic);
        // The crate hangs at y = 3, kinematic or without a body, while these steps settle what the
        // lid rides before the change.
        Run(0.1f);
        each.apply(crate, lid);
        crate.GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Dynamic);
        Run(2.0f);
        // A landed crate has its centre at 0.5, the lid's radius; with no collider it falls about
        // 20 in two seconds and ends far below.
        const float height = crate.GetTransform().Position().y;
        if (each.lands)
            EXPECT_NEAR(height, 0.5f, 0.05f);
        else
            EXPECT_GT(std::abs(height - 0.5f), 0.5f) << "a body with no collider does not rest on the floor";
    }
}

TEST_F(PhysicsComponents, TriggersTellBothSides) {
    Floor();
    Entity& zone = Entity::Create("Zone");
    zone.GetTransform().SetPosition({0, 3, 0});
    zone.AddComponent<BoxCollider2D>().SetTrigger(true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Entity& ball = Entity::Create("Ball");
    // The ball, radius 0.5, meets the zone between y = 4 and y = 2 and then lands, which fixes the
    // order of its three entries.
    ball.GetTransform().SetPosition({0, 6, 0});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>();
    auto& ballLog = ball.AddComponent<ContactLog>();
    Run(2.0f);
    EXPECT_EQ(zoneLog.heard, (std::vector<std::string>{"trigger enter Ball", "trigger exit Ball"}));
    EXPECT_EQ(ballLog.heard, (std::vector<std::string>{"trigger enter Zone", "trigger exit Zone", "enter Floor"}));
}

TEST_F(PhysicsComponents, AHingeComponentHoldsItsLimits) {
    Entity& bar = Entity::Create("Bar");
    bar.AddComponent<BoxCollider2D>().SetSize({2, 0.2f});
    // Offset by half its length, the bar has its left end on the entity's origin, where the hinge
    // holds it.
    bar.GetComponent<BoxCollider2D>()->SetOffset({1, 0});
    auto& hinge = bar.AddComponent<HingeJoint2D>();
    // The hinge brought the body with it; no line here adds one.
    ASSERT_TRUE(bar.GetComponent<Rigidbody2D>());
    hinge.SetLimits(true, -45.0f, 10.0f);
    Run(2.0f);
    EXPECT_NEAR(hinge.JointAngle(), -45.0f, 1.0f);
    // Euler angles read from 0 to 360 here, so -45 shows as 315.
    EXPECT_NEAR(bar.GetTransform().EulerAngles().z, 315.0f, 1.0f);
    EXPECT_NEAR(bar.GetTransform().Position().x, 0.0f, 1e-3f);
}

TEST_F(PhysicsComponents, ThreeDimensionalCollidersAndBodies) {
    Entity& target = Entity::Create("Target");
    target.GetTransform().SetPosition({0, 0, 10});
    auto& box = target.AddComponent<BoxCollider>();
    box.SetSize({2, 2, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider.Get(), &box);
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 9.0f, 1e-4f);
    // The sphere reaches z = 9.5, past the box's front face at 9.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 2.0f).size(), 1u);

    Entity& thrown = Entity::Create("Thrown");
    auto& body = thrown.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({2, 0, 0});
    Run(1.0f);
    EXPECT_NEAR(thrown.GetTransform().Position().x, 2.0f, 0.05f);
}

} // namespace
} // namespace engine
