/*
 * Runs toys through a physics area and checks when they come under physics, what they hit, whom
 * they push and how they are thrown. A drop goes through the area's trigger calls, and a pick-up
 * is imitated by raising the item's drag-start event, which takes it out of the area and back to
 * kinematic. Add-on components on the toy react to the landing, and a graph variable on the same
 * entity can hold such a reaction back. Time passes only when a test runs frames.
 */
#include <string>
#include <vector>

#include "engine/graph/Variables.h"
#include "items/physics/ItemCompPhysicsAddForceToFirstContacts.h"
#include "items/physics/ItemCompPhysicsContext.h"
#include "items/physics/ItemCompPhysicsSetInitialVelocityOnPlaced.h"
#include "items/physics/PhysicsFixture.h"

namespace QV::Brel::Core::PhysicsTests {
namespace {

using ItemPhysicsTest = PhysicsFixture;

TEST_F(ItemPhysicsTest, AnItemFallsOnlyOnceItHasSettledInThePhysicsAreaAndStopsWhenPickedUp) {
    ActionAreaAttach& bin = PhysicsArea("Bin", {4.0f, 4.0f}, 2.0f);
    ItemCompPhysics& ball = Toy("Ball", {3.0f, 3.0f, 0.0f});
    engine::Rigidbody2D& body = *ball.Rigidbody2D();
    EXPECT_EQ(body.BodyType(), engine::BodyType2D::Kinematic);

    // Starts a glide from (3, 3) into the bin, so physics has to wait for its end. The other tests
    // use ForceTriggerAction, whose effects they can check without running a frame.
    ASSERT_TRUE(bin.TriggerAction(ball.GetItemDraggable(), true, Vector2{0.5f, 1.0f}));
    // Still gliding into place: not yet under physics.
    Frames(1);
    EXPECT_FALSE(ball.IsPhysicsEnabled());
    EXPECT_EQ(body.BodyType(), engine::BodyType2D::Kinematic);
    EXPECT_EQ(ball.GetEntity().Layer(), Layer("Default"));

    // Sixty frames are one second, enough for the glide to end and for the fall at gravity scale 2
    // to pass y 0 and a speed of 1.
    Frames(60);
    EXPECT_TRUE(ball.IsPhysicsEnabled());
    EXPECT_EQ(body.BodyType(), engine::BodyType2D::Dynamic);
    EXPECT_EQ(ball.GetEntity().Layer(), Layer("Physics"));
    EXPECT_FLOAT_EQ(body.GravityScale(), 2.0f);
    // It passes through the area's own box: bodies under physics meet only physics walls and each other.
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f);
    EXPECT_LT(body.Velocity().y, -1.0f);

    ball.GetItemDraggable()->OnItemDragStart.Raise(*ball.GetItemDraggable());
    EXPECT_FALSE(Holds(bin, *ball.GetItemDraggable()));
    EXPECT_FALSE(ball.IsPhysicsEnabled());
    EXPECT_EQ(body.BodyType(), engine::BodyType2D::Kinematic);
    // The speed gathered in the fall is cleared on pick-up, so it cannot carry over into the drag
    // or the next drop.
    EXPECT_EQ(body.Velocity(), (Vector2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(body.AngularVelocity(), 0.0f);
    EXPECT_EQ(ball.GetEntity().Layer(), Layer("Default"));
    // The gravity scale taken from the area stays on the body after it leaves; being kinematic is
    // what stops the fall.
    EXPECT_FLOAT_EQ(body.GravityScale(), 2.0f);
}

TEST_F(ItemPhysicsTest, WallsHoldWhatFallsAndAnItemWithoutPhysicsOnlyChangesLayer) {
    ActionAreaAttach& bin = PhysicsArea("Bin", {4.0f, 4.0f}, 1.0f);
    // The floor's top is at -1.9 + 0.1 = -1.8, and the toy's half height is 0.25, so the toy comes
    // to rest at -1.55.
    Wall("Floor", {4.0f, 0.2f}, {0.0f, -1.9f, 0.0f});
    ItemCompPhysics& ball = Toy("Ball");
    ASSERT_TRUE(bin.ForceTriggerAction(ball.GetItemDraggable(), Vector2{0.0f, 1.0f}));
    Frames(120);
    EXPECT_NEAR(ball.GetTransform().Position().y, -1.55f, 0.05f);

    engine::Entity& block = engine::Entity::Create("Block");
    block.AddComponent<engine::BoxCollider2D>();
    // This item has no physics component of its own. The area adds one on arrival and treats the
    // item as static.
    ItemDraggable& plain = block.AddComponent<ItemDraggable>();
    ASSERT_TRUE(bin.ForceTriggerAction(&plain, Vector2{1.0f, 1.0f}));
    engine::Ref<ItemCompPhysics> added = block.GetComponent<ItemCompPhysics>();
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->IsStaticItem());
    EXPECT_EQ(added->Rigidbody2D()->BodyType(), engine::BodyType2D::Static);
    EXPECT_EQ(block.Layer(), Layer("Physics"));
    // Picking up a static item gives back its layer but leaves the body type alone, unlike the
    // toy, which turns kinematic.
    plain.OnItemDragStart.Raise(plain);
    EXPECT_EQ(added->Rigidbody2D()->BodyType(), engine::BodyType2D::Static);
    EXPECT_EQ(block.Layer(), Layer("Default"));
}

// The bodies already in the bin when an item lands there are pushed away from it, once they are counted.
TEST_F(ItemPhysicsTest, AnArrivalPushesTheBodiesItLandsOnAwayAndAGraphCanSkipTheFirst) {
    // Without gravity, any speed found later can come only from a push.
    ActionAreaAttach& bin = PhysicsArea("Bin", {6.0f, 6.0f}, 0.0f);
    std::vector<ItemCompPhysics*> others;
    // Each body sits 0.4 from where the ball will land. The boxes are 0.5 wide, so the ball
    // reaches 0.25 and a neighbour starts at 0.15: they overlap by 0.1 and count as contacts.
    for (Vector2 at : {Vector2{0.4f, 0.0f}, Vector2{-0.4f, 0.0f}, Vector2{0.0f, 0.4f}}) {
        ItemCompPhysics& other = Toy("Other" + std::to_string(others.size()), {at.x, at.y, 0.0f});
        ASSERT_TRUE(bin.ForceTriggerAction(other.GetItemDraggable(), at));
        // Starts each body from rest, whatever the later arrivals did to it, so that a zero speed
        // below means it was not pushed.
        other.Rigidbody2D()->SetVelocity({0.0f, 0.0f});
        others.push_back(&other);
    }
    ItemCompPhysics& ball = Toy("Ball");
    auto& push = ball.GetEntity().AddComponent<ItemCompPhysicsAddForceToFirstContacts>();
    auto& variables = ball.GetEntity().AddComponent<engine::Variables>();
    variables.Set(ItemCompPhysicsContext::AddForceToFirstContacts, std::string(ItemCompPhysicsContext::DisableOnce));
    std::vector<std::string> journal;
    ball.OnPhysicsItemFirstContactWithOthers.Add(
        &ball, [&](std::span<const engine::Ref<engine::Collider2D>> found, int count) {
            // The span is longer than the number of contacts, so a listener must stop at count.
            // With 3 contacts, found[2] is set and found[3] is empty.
            journal.push_back("contacts " + std::to_string(count));
            EXPECT_TRUE(found[static_cast<size_t>(count) - 1]);
            EXPECT_FALSE(found[static_cast<size_t>(count)]);
        });
    ball.OnPhysicsItemPlaced.Add(&ball, [&](ActionAreaCompPhysics&) { journal.push_back("placed"); });

    // The first arrival is skipped by the graph variable.
    ASSERT_TRUE(bin.ForceTriggerAction(ball.GetItemDraggable(), Vector2{0.0f, 0.0f}));
    // Contacts are reported before the placed event, so a listener to the second can rely on the
    // first having run.
    EXPECT_EQ(journal, (std::vector<std::string>{"contacts 3", "placed"}));
    // A skipped arrival still counts as a trigger. That is what makes DisableOnce wear off: the
    // next check sees 1 instead of 0.
    EXPECT_EQ(push.TriggerCount(), 1);
    for (ItemCompPhysics* other : others)
        EXPECT_EQ(other->Rigidbody2D()->Velocity(), (Vector2{0.0f, 0.0f})) << other->Name();

    // The ball has to leave the bin first, so that the second drop is a new arrival.
    ball.GetItemDraggable()->OnItemDragStart.Raise(*ball.GetItemDraggable());
    ASSERT_TRUE(bin.ForceTriggerAction(ball.GetItemDraggable(), Vector2{0.0f, 0.0f}));
    EXPECT_EQ(push.TriggerCount(), 2);
    for (ItemCompPhysics* other : others) {
        // The ball landed at the origin, so this points from it to the body. A zero cross product
        // means the speed lies along that line, and a positive dot product means it points
        // outward. For a body at (0.4, 0) pushed at (1, 0) they are 0 and 0.4.
        Vector2 away = other->Rigidbody2D()->Position() - Vector2{0.0f, 0.0f};
        Vector2 speed = other->Rigidbody2D()->Velocity();
        EXPECT_NEAR(speed.Magnitude(), 1.0f, 1e-4f) << other->Name();
        EXPECT_NEAR(speed.x * away.y - speed.y * away.x, 0.0f, 1e-4f) << other->Name();
        EXPECT_GT(speed.x * away.x + speed.y * away.y, 0.0f) << other->Name();
    }
}

TEST_F(ItemPhysicsTest, TheCheckOfAGraphVariableFollowsItsValue) {
    struct Case {
        const char* value;
        int trigger;
        bool disabled;
    };
    // DisableOnce blocks only trigger 0, DisablePermanent still blocks at 5, and an unknown value
    // blocks nothing.
    for (Case c : {Case{"DisableOnce", 0, true}, Case{"DisableOnce", 1, false}, Case{"DisablePermanent", 5, true},
                   Case{"Other", 0, false}}) {
        engine::Entity& entity = engine::Entity::Create("Holder");
        auto& variables = entity.AddComponent<engine::Variables>();
        variables.Set("Key", std::string(c.value));
        variables.Set(ItemCompPhysicsContext::ClearParameterAfterCheck, true);
        EXPECT_EQ(ItemCompPhysicsContext::CheckDisabled(entity, "Key", c.trigger), c.disabled) << c.value;
        // Only a check that lets the trigger run clears the flag.
        EXPECT_EQ(variables.Get<bool>(ItemCompPhysicsContext::ClearParameterAfterCheck), c.disabled) << c.value;
    }
    // An entity without variables has nothing that could disable the trigger.
    engine::Entity& bare = engine::Entity::Create("Bare");
    EXPECT_FALSE(ItemCompPhysicsContext::CheckDisabled(bare, "Key", 0));
}

// Dragged 0.1 units a frame at 60 frames a second is 6 units a second, thrown at the fastest of the range.
TEST_F(ItemPhysicsTest, AnItemIsThrownTheWayItWasDraggedWithinTheSpeedRange) {
    ActionAreaAttach& bin = PhysicsArea("Bin", {20.0f, 20.0f}, 0.0f);
    ItemCompPhysics& ball = Toy("Ball");
    auto& thrower = ball.GetEntity().AddComponent<ItemCompPhysicsSetInitialVelocityOnPlaced>();
    ItemDraggable& item = *ball.GetItemDraggable();

    item.OnItemDragStart.Raise(item);
    for (int i = 1; i <= 5; ++i) {
        ball.GetTransform().SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        Frames(1);
    }
    item.OnItemDragEnd.Raise(item);
    // The displacement kept is that of the last frame, 0.1, not the 0.5 covered by the whole drag.
    EXPECT_NEAR(thrower.LastDragDisplacement().x, 0.1f, 1e-5f);
    ASSERT_TRUE(bin.ForceTriggerAction(&item, Vector2{0.5f, 0.0f}));
    // The drag speed of 6 is above the range, so it is cut to 2 while its direction along x is
    // kept.
    EXPECT_NEAR(ball.Rigidbody2D()->Velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(ball.Rigidbody2D()->Velocity().y, 0.0f, 1e-4f);

    // Picked up and dropped again without moving: no throw.
    item.OnItemDragStart.Raise(item);
    // Frames at rest replace the last displacement with zero, so the speed of the earlier drag is
    // not reused.
    Frames(2);
    item.OnItemDragEnd.Raise(item);
    ASSERT_TRUE(bin.ForceTriggerAction(&item, Vector2{0.5f, 0.0f}));
    EXPECT_EQ(ball.Rigidbody2D()->Velocity(), (Vector2{0.0f, 0.0f}));
    // The drop without a throw is counted as well.
    EXPECT_EQ(thrower.TriggerCount(), 2);
}

} // namespace
} // namespace QV::Brel::Core::PhysicsTests
