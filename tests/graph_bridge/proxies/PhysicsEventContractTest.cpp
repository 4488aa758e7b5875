#include <stdexcept>
#include <string>
#include <vector>

#include "graph_bridge/proxies/ItemCompPhysicsGraphCustomEventProxy.h"
#include "graph_bridge/proxies/RecordingGraph.h"
#include "graph_bridge/proxies/SimpleCollisionBody2DGraphCustomEventProxy.h"
#include "graph_bridge/proxies/SimpleTrigger2DGraphCustomEventProxy.h"
#include "items/physics/LineSegmentCollider2D.h"
#include "items/physics/PhysicsFixture.h"

namespace QV::Brel::Core::VisualScripting::test {
namespace {

using engine::Entity;
using engine::Value;
using Strings = std::vector<std::string>;

class PhysicsEventContractTest : public PhysicsTests::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        RecordingGraph::Heard().clear();
    }
    void TearDown() override {
        RecordingGraph::Heard().clear();
        PhysicsFixture::TearDown();
    }
};

TEST_F(PhysicsEventContractTest, AToyTellsItsGraphsEveryStepOfItsHandOverWithItselfFirst) {
    ActionAreaAttach& bin = PhysicsArea("Bin", {6.0f, 6.0f}, 0.0f);
    ItemCompPhysics& other = Toy("Other", {0.3f, 0.0f, 0.0f});
    ASSERT_TRUE(bin.ForceTriggerAction(other.GetItemDraggable(), PhysicsTests::Vector2{0.3f, 0.0f}));
    ItemCompPhysics& ball = Toy("Ball");
    RecordingGraph::Attach(ball.GetEntity());
    auto& proxy = ball.GetEntity().AddComponent<ItemCompPhysicsGraphCustomEventProxy>();
    // Switched off and on again, it still relays each event once.
    proxy.SetEnabled(false);
    proxy.SetEnabled(true);
    ActionAreaCompPhysics& area = *bin.GetEntity().GetComponent<ActionAreaCompPhysics>();

    ASSERT_TRUE(bin.ForceTriggerAction(ball.GetItemDraggable(), PhysicsTests::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(RecordingGraph::Names(),
              (Strings{"Ball:OnPhysicsWillPlaceItem", "Ball:OnPhysicsItemFirstContactWithOthers",
                       "Ball:OnPhysicsItemPlaced"}));
    const auto contacts = RecordingGraph::Named("OnPhysicsItemFirstContactWithOthers");
    ASSERT_EQ(contacts.at(0).arguments.size(), 3u);
    EXPECT_EQ(contacts[0].arguments[0], Value(&ball));
    EXPECT_EQ(contacts[0].arguments[1], Value(other.Collider()));
    EXPECT_EQ(contacts[0].arguments[2], Value(1));
    EXPECT_EQ(RecordingGraph::Named("OnPhysicsItemPlaced").at(0).arguments,
              (std::vector<Value>{Value(&ball), Value(&area)}));

    RecordingGraph::Heard().clear();
    ball.GetItemDraggable()->OnItemDragStart.Raise(*ball.GetItemDraggable());
    EXPECT_EQ(RecordingGraph::Names(), (Strings{"Ball:OnPhysicsItemDetached"}));
}

TEST_F(PhysicsEventContractTest, ATriggerTellsItsReceiverAndABrokenGraphOnlyLogs) {
    Entity& gate = Entity::Create("Gate");
    auto& trigger = gate.AddComponent<SimpleTrigger2D>();
    Entity& broken = Entity::Create("Broken");
    RecordingGraph::Attach(broken);
    gate.AddComponent<SimpleTrigger2DGraphCustomEventProxy>().SetTo(engine::Ref<Entity>(broken));
    auto& box = Entity::Create("Visitor").AddComponent<engine::BoxCollider2D>();
    EXPECT_NO_THROW(trigger.OnTriggerEnter2D(box));
    EXPECT_NO_THROW(trigger.OnTriggerExit2D(box));
    EXPECT_EQ(RecordingGraph::Names(), (Strings{"Broken:OnEnterSimpleTrigger2D", "Broken:OnExitSimpleTrigger2D"}));
    EXPECT_EQ(RecordingGraph::Heard()[0].arguments, (std::vector<Value>{Value(&trigger), Value(&box)}));
    EXPECT_TRUE(Logged("OnEnterSimpleTrigger2D cannot be triggered"));
}

TEST_F(PhysicsEventContractTest, ASimpleBodyTellsOnlyItsEnterAndAGraphFailureReachesTheSender) {
    Entity& blade = Entity::Create("Broken");
    RecordingGraph::Attach(blade);
    auto& body = blade.AddComponent<SimpleCollisionBody2D>();
    blade.AddComponent<SimpleCollisionBody2DGraphCustomEventProxy>();
    auto& other = Entity::Create("Post").AddComponent<LineSegmentCollider2D>();
    EXPECT_THROW(body.RaiseCollisionEnter(other), std::runtime_error);
    body.RaiseCollisionStay(other);
    body.RaiseCollisionExit(other);
    EXPECT_EQ(RecordingGraph::Names(), (Strings{"Broken:OnSimpleCollision2DEnter"}));
    EXPECT_EQ(RecordingGraph::Heard()[0].arguments, (std::vector<Value>{Value(&body), Value(&other)}));
}

} // namespace
} // namespace QV::Brel::Core::VisualScripting::test
