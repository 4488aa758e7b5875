/*
 * Swings a thin blade over small squares and checks which contacts the collision system reports.
 * The blade is a segment between two transforms, and in each step the system tests the area it has
 * swept since the step before, seen through a projector that flattens the world to a plane. The
 * fixture writes enter, stay and exit events to a journal, and the tests run the steps by hand, so
 * one swing is exactly one step. The blade starts switched off; a test places it, switches it on
 * and takes a first step that only fixes where the sweep begins.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "items/collision/LineSegmentCollider2D.h"
#include "items/collision/PositionProjector2D.h"
#include "items/collision/SimpleCollisionBody2D.h"
#include "items/collision/SimpleCollisionSystem2D.h"

namespace QV::Brel::Core::SimpleCollisionTests {

using engine::Vector2;
using engine::Vector3;
using Utility::Geom;

// Drops z: the plane of a side view.
class FlatProjector : public PositionProjector2D {
public:
    static void Describe(engine::Type<FlatProjector>& type) { type.Base<PositionProjector2D>(); }
    int LayerMask() const override { return mask; }
    Vector2 Transform(Vector3 world) const override { return {world.x, world.y}; }
    // With all bits set the projector serves every layer; a test narrows it to cut the blade off.
    int mask = -1;
};

// A square of two triangles round its entity's position.
class SquareCollider : public SimpleCollider2D {
public:
    static void Describe(engine::Type<SquareCollider>& type) { type.Base<SimpleCollider2D>(); }
    // Adds two triangles that share a diagonal and does not clear what the list already holds. A
    // square at (2, 0.5) covers x 1.75 to 2.25 and y 0.25 to 0.75.
    void GetTrianglesNoAlloc(std::vector<Geom::Triangle2D>& results) override {
        Vector3 c = GetTransform().Position();
        Vector2 a{c.x - half, c.y - half}, b{c.x + half, c.y - half}, d{c.x + half, c.y + half},
            e{c.x - half, c.y + half};
        results.emplace_back(a, b, d);
        results.emplace_back(a, d, e);
    }
    float half = 0.25f;
};

} // namespace QV::Brel::Core::SimpleCollisionTests

// Registration stands at global scope, which is why the namespace is closed above and opened again
// below.
ENGINE_REGISTER(QV::Brel::Core::SimpleCollisionTests::FlatProjector)
ENGINE_REGISTER(QV::Brel::Core::SimpleCollisionTests::SquareCollider)

namespace QV::Brel::Core::SimpleCollisionTests {
namespace {

/// A vertical blade, one unit long, that a test swings sideways over squares, and the body that listens to it.
class SimpleCollisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::Create("Swing", engine::LoadMode::Single);
        projector = &engine::Entity::Create("Projector").AddComponent<FlatProjector>();
        engine::Entity& blade = engine::Entity::Create("Blade");
        // Switched off while it is put together, so the body and the segment do not take part
        // before a test has placed the blade.
        blade.SetActive(false);
        tip = &engine::Entity::Create("Tip", &blade).GetTransform();
        root = &engine::Entity::Create("Root", &blade).GetTransform();
        // The root stays at the blade's own position, so the blade reaches from y 0 to y 1 above
        // it.
        tip->SetLocalPosition({0.0f, 1.0f, 0.0f});
        segment = &blade.AddComponent<LineSegmentCollider2D>();
        segment->SetEnds(root, tip);
        body = &blade.AddComponent<SimpleCollisionBody2D>();
        body->SetCollider(segment);
        for (auto* event :
             {&body->OnSimpleCollision2DEnter, &body->OnSimpleCollision2DStay, &body->OnSimpleCollision2DExit}) {
            // The kind is found by comparing addresses. It points to a string literal, so the
            // handler can keep the pointer after this loop has ended.
            const char* kind = event == &body->OnSimpleCollision2DEnter  ? "enter "
                               : event == &body->OnSimpleCollision2DStay ? "stay "
                                                                         : "exit ";
            event->Add(body, [this, kind](SimpleCollider2D& other) { journal.push_back(kind + other.Name()); });
        }
    }
    void TearDown() override { engine::Runtime::Reset(); }

    static SquareCollider& Square(const std::string& name, Vector2 at) {
        engine::Entity& entity = engine::Entity::Create(name);
        entity.GetTransform().SetPosition({at.x, at.y, 0.0f});
        return entity.AddComponent<SquareCollider>();
    }
    // Moves the blade to x and runs one step.
    void SwingTo(float x) {
        // The position is set before the step, so the step sees the whole way from the last
        // position as one sweep.
        body->GetTransform().SetPosition({x, 0.0f, 0.0f});
        SimpleCollisionSystem2D::Instance()->Step();
    }

    FlatProjector* projector = nullptr;
    engine::Transform* tip = nullptr;
    engine::Transform* root = nullptr;
    LineSegmentCollider2D* segment = nullptr;
    SimpleCollisionBody2D* body = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SimpleCollisionTest, ABladeSwungPastASquareWithinOneStepStillMeetsIt) {
    Square("Pin", {2.0f, 0.5f});
    body->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    body->GetEntity().SetActive(true);
    // Fixes the start of the sweep at x 0; without this step the swing below would itself be the
    // first and would sweep nothing.
    SwingTo(0.0f);
    EXPECT_TRUE(journal.empty());
    // From x 0 to x 4 in one step: the pin at x 2 lies in the swept area, never under the blade itself.
    SwingTo(4.0f);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "enter Pin");
    journal.clear();
    // The blade stays at x 4, so the swept area shrinks to the blade itself. The pin at x 2 is no
    // longer touched and its contact ends.
    SwingTo(4.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit Pin"}));
    EXPECT_EQ(segment->MoveDirection(), (Vector3{0.0f, 0.0f, 0.0f}));
}

// Enabled far from the origin, the first step sweeps nothing rather than the whole way from (0, 0).
TEST_F(SimpleCollisionTest, TheFirstStepAfterEnablingSweepsNothing) {
    // The square lies between the origin and x 5, so a sweep that wrongly began at (0, 0) would
    // cross it.
    Square("Between", {2.0f, 0.5f});
    body->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    body->GetEntity().SetActive(true);
    SwingTo(5.0f);
    EXPECT_TRUE(journal.empty());
    // Off and on again elsewhere: no sweep from where it was switched off either.
    body->GetEntity().SetActive(false);
    // From x 5 to x -1 the way leads over the square at x 2 again, so a start position kept from
    // before the switch-off would show up as a contact.
    body->GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
    body->GetEntity().SetActive(true);
    SwingTo(-1.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SimpleCollisionTest, AContactEntersOnceStaysAndExitsOnce) {
    SquareCollider& post = Square("Post", {0.0f, 0.5f});
    body->GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
    body->GetEntity().SetActive(true);
    SwingTo(-1.0f);
    // The post covers x -0.25 to 0.25. The step from -1 to -0.1 enters it, and the steps to 0 and
    // 0.1 stay inside, which gives one enter and two stays.
    for (float x : {-0.1f, 0.0f, 0.1f})
        SwingTo(x);
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal.front(), "enter Post");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter Post"), 1);
    EXPECT_GE(std::count(journal.begin(), journal.end(), "stay Post"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "exit Post"), 0);
    // Switched off, the post ends the contact at the next step.
    post.GetEntity().SetActive(false);
    journal.clear();
    SwingTo(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit Post"}));
}

TEST_F(SimpleCollisionTest, WithoutAProjectorForItsLayerTheBladeMeetsNothing) {
    // The projector now serves layer 5 alone, so nothing projects layer 0.
    projector->mask = 1 << 5;
    Square("Origin", {0.0f, 0.0f});
    body->GetEntity().SetActive(true);
    for (float x : {-1.0f, 0.0f, 1.0f})
        SwingTo(x);
    EXPECT_TRUE(journal.empty());
    // Without a projector for the layer, a point comes out as (0, 0) and not as its own x and y,
    // (3, 4).
    EXPECT_EQ(SimpleCollisionSystem2D::Instance()->Transform(0, {3.0f, 4.0f, 0.0f}), (Vector2{0.0f, 0.0f}));
}

// Handlers switch bodies and colliders off while the system walks them.
TEST_F(SimpleCollisionTest, AHandlerThatSwitchesThingsOffStopsOnlyWhatItSwitchedOff) {
    // The squares cover y 0.05 to 0.55 and 0.45 to 0.95, so the blade crosses both in the same
    // step. The test relies on the first being met before the second.
    SquareCollider& first = Square("First", {0.0f, 0.3f});
    SquareCollider& second = Square("Second", {0.0f, 0.7f});
    body->OnSimpleCollision2DEnter.Add(body, [&](SimpleCollider2D& other) {
        if (&other == &first) second.GetEntity().SetActive(false);
    });
    body->GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
    body->GetEntity().SetActive(true);
    SwingTo(-1.0f);
    SwingTo(0.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter First"), 1);
    // The second square was switched off after the step had begun, and must still be left out of
    // it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter Second"), 0);

    journal.clear();
    // The body switches itself off during its own event. The step has to stop there for this body:
    // one stay is reported, and no exit follows.
    body->OnSimpleCollision2DStay.Add(body, [&](SimpleCollider2D&) { body->GetEntity().SetActive(false); });
    SwingTo(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"stay First"}));
    EXPECT_FALSE(SimpleCollisionSystem2D::Instance()->IsRegistered(*body));
    // Only the body has left the system; the square it was touching stays registered.
    EXPECT_TRUE(SimpleCollisionSystem2D::Instance()->IsRegistered(first));
}

} // namespace
} // namespace QV::Brel::Core::SimpleCollisionTests
