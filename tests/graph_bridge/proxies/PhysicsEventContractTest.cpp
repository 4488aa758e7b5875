/*
 * Checks the events that physics items, triggers and simple collision bodies send to graphs
 * through their proxies. Steps are forced or raised by hand, and the outcome is read from
 * RecordingGraph's static list, which the fixture clears around each test. The last two tests name
 * an entity "Broken" so that its graph throws, and they pin down two different answers: the
 * trigger's proxy logs the failure, while the simple body's proxy lets it reach the caller.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graph/GraphEvents.h"
#include "engine/physics/Collision2D.h"
#include "graph_bridge/proxies/ItemCompPhysicsGraphCustomEventProxy.h"
#include "graph_bridge/proxies/RecordingGraph.h"
#include "graph_bridge/proxies/SimpleCollisionBody2DGraphCustomEventProxy.h"
#include "graph_bridge/proxies/SimpleTrigger2DGraphCustomEventProxy.h"
#include "items/collision/LineSegmentCollider2D.h"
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
    // Other is put into the bin first so that the ball, placed next to it afterwards, has exactly
    // one collider to touch.
    ActionAreaAttach& bin = PhysicsArea("Bin", {6.0f, 6.0f}, 0.0f);
    ItemCompPhysics& other = Toy("Other", {0.3f, 0.0f, 0.0f});
    ASSERT_TRUE(bin.ForceTriggerAction(other.GetItemDraggable(), PhysicsTests::Vector2{0.3f, 0.0f}));
    ItemCompPhysics& ball = Toy("Ball");
    RecordingGraph::Attach(ball.GetEntity());
    auto& proxy = ball.GetEntity().AddComponent<ItemCompPhysicsGraphCustomEventProxy>();
    // Switched off and on again, it still relays each event once.
    proxy.SetEnabled(false);
    proxy.SetEnabled(true);
    // The placed event names this physics component of the bin, not the ActionAreaAttach that was
    // triggered.
    ActionAreaCompPhysics& area = *bin.GetEntity().GetComponent<ActionAreaCompPhysics>();
    // The colliders touched at once come as the shared array, read during the call.
    std::vector<engine::Collider2D*> touched;
    engine::GraphEvents::Hook(ball.GetEntity(), "OnPhysicsItemFirstContactWithOthers", nullptr,
                              [&touched](std::span<const Value> a) {
                                  // The third argument says how many entries of the array count
                                  // for this contact, so the loop stops there and not at the end
                                  // of the span. Here it is 1, and the single entry is Other's
                                  // collider.
                                  const auto colliders = a[1].Get<std::span<const engine::Ref<engine::Collider2D>>>();
                                  for (int i = 0; i < a[2].Get<int>(); ++i)
                                      touched.push_back(colliders[i].Get());
                              });

    ASSERT_TRUE(bin.ForceTriggerAction(ball.GetItemDraggable(), PhysicsTests::Vector2{0.0f, 0.0f}));
    // One entry for each event also shows that switching the proxy off and on left no second
    // subscription.
    EXPECT_EQ(RecordingGraph::Names(),
              (Strings{"Ball:OnPhysicsWillPlaceItem", "Ball:OnPhysicsItemFirstContactWithOthers",
                       "Ball:OnPhysicsItemPlaced"}));
    const auto contacts = RecordingGraph::Named("OnPhysicsItemFirstContactWithOthers");
    ASSERT_EQ(contacts.at(0).arguments.size(), 3u);
    EXPECT_EQ(contacts[0].arguments[0], Value(&ball));
    EXPECT_EQ(contacts[0].arguments[2], Value(1));
    EXPECT_EQ(touched, std::vector<engine::Collider2D*>{other.Collider()});
    EXPECT_EQ(RecordingGraph::Named("OnPhysicsItemPlaced").at(0).arguments,
              (std::vector<Value>{Value(&ball), Value(&area)}));

    RecordingGraph::Heard().clear();
    // The ball now lies in the bin, so starting a drag takes it out again. Its only proxy is the
    // physics one, which is why the drag start itself is not in the list.
    ball.GetItemDraggable()->OnItemDragStart.Raise(*ball.GetItemDraggable());
    EXPECT_EQ(RecordingGraph::Names(), (Strings{"Ball:OnPhysicsItemDetached"}));

    // A bump hands the graph the collision record itself.
    RecordingGraph::Heard().clear();
    engine::Collision2D bump;
    bump.collider = engine::Ref<engine::Collider2D>(ball.Collider());
    bump.otherCollider = engine::Ref<engine::Collider2D>(other.Collider());
    bump.normal = {0.0f, 1.0f};
    ball.OnCollisionEnter2D(bump);
    const auto bumps = RecordingGraph::Named("OnPhysicsCollisionEnter2D");
    ASSERT_EQ(bumps.size(), 1u);
    ASSERT_EQ(bumps[0].arguments.size(), 2u);
    EXPECT_EQ(bumps[0].arguments[0], Value(&ball));
    // The record is taken from the recording after the call has returned, unlike the touched
    // colliders, which had to be read inside it.
    const auto heard = bumps[0].arguments[1].Get<engine::Collision2D>();
    EXPECT_EQ(heard.otherCollider.Get(), other.Collider());
    EXPECT_EQ(heard.normal, (engine::Vector2{0.0f, 1.0f}));
}

TEST_F(PhysicsEventContractTest, ATriggerTellsItsReceiverAndABrokenGraphOnlyLogs) {
    Entity& gate = Entity::Create("Gate");
    auto& trigger = gate.AddComponent<SimpleTrigger2D>();
    Entity& broken = Entity::Create("Broken");
    RecordingGraph::Attach(broken);
    // Gate has no graph of its own; its proxy is pointed at the entity whose graph throws.
    gate.AddComponent<SimpleTrigger2DGraphCustomEventProxy>().SetTo(engine::Ref<Entity>(broken));
    auto& box = Entity::Create("Visitor").AddComponent<engine::BoxCollider2D>();
    EXPECT_NO_THROW(trigger.OnTriggerEnter2D(box));
    EXPECT_NO_THROW(trigger.OnTriggerExit2D(box));
    // The graph notes an event before it throws, so both are listed although both failed. The exit
    // also shows that the failed enter did not stop the proxy from relaying.
    EXPECT_EQ(RecordingGraph::Names(), (Strings{"Broken:OnEnterSimpleTrigger2D", "Broken:OnExitSimpleTrigger2D"}));
    EXPECT_EQ(RecordingGraph::Heard()[0].arguments, (std::vector<Value>{Value(&trigger), Value(&box)}));
    EXPECT_TRUE(Logged("OnEnterSimpleTrigger2D cannot be triggered"));
}

// With no receiver set, the proxy speaks to the body's own entity, so the throwing graph has to
// sit on the blade itself.
TEST_F(PhysicsEventContractTest, ASimpleBodyTellsOnlyItsEnterAndAGraphFailureReachesTheSender) {
    Entity& blade = Entity::Create("Broken");
    RecordingGraph::Attach(blade);
    auto& body = blade.AddComponent<SimpleCollisionBody2D>();
    blade.AddComponent<SimpleCollisionBody2DGraphCustomEventProxy>();
    auto& other = Entity::Create("Post").AddComponent<LineSegmentCollider2D>();
    // The error type is the one RecordingGraph throws, so this is the graph's own failure coming
    // through and not another one.
    EXPECT_THROW(body.RaiseCollisionEnter(other), std::runtime_error);
    // If stay or exit were relayed, the graph would throw here as well and fail the test; the list
    // below confirms that neither arrived.
    body.RaiseCollisionStay(other);
    body.RaiseCollisionExit(other);
    EXPECT_EQ(RecordingGraph::Names(), (Strings{"Broken:OnSimpleCollision2DEnter"}));
    EXPECT_EQ(RecordingGraph::Heard()[0].arguments, (std::vector<Value>{Value(&body), Value(&other)}));
}

} // namespace
} // namespace QV::Brel::Core::VisualScripting::test
