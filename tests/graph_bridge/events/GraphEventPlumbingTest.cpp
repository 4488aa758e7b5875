/*
 * Sends named events between entities through proxies, handlers, relays, senders and
 * acknowledgements, and checks who hears them and what a failure does. Graph() hooks an entity and
 * notes what it hears in heard and lastArgs, so a test raises or sends an event and then reads
 * those two. Hooks, runtime and log are static state, which the fixture resets so that tests do
 * not see each other's. Hooks and listeners that throw show the two failure policies: some paths
 * log the exception and go on, while the relay passes it to whoever raised the event.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graph/GraphEvents.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/kernel/Lg.h"
#include "graph_bridge/events/EntityGraphIdentifier.h"
#include "graph_bridge/events/GraphCustomEventAcknowledge.h"
#include "graph_bridge/events/GraphCustomEventHandler.h"
#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "graph_bridge/events/GraphCustomEventRelay.h"
#include "graph_bridge/events/GraphCustomEventSender.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/Physics2DContext.h"

namespace QV::Brel::Core::VisualScripting {
namespace {

using engine::Entity;
using engine::GraphEvents;
using engine::Ref;
using engine::Value;
using JX::FromBrel::Utils::Lg;
using Strings = std::vector<std::string>;

/// A source of events for the proxy base, and a proxy of it.
class Oven : public engine::Component {
public:
    static void Describe(engine::Type<Oven>&) {}
};
class OvenProxy : public GraphCustomEventProxy<Oven> {
public:
    static void Describe(engine::Type<OvenProxy>& type) { DescribeProxy(type); }
};

/// Code that hears graph events through a handler.
class Listener : public engine::Component {
public:
    static void Describe(engine::Type<Listener>&) {}
    // The entry is pushed before the throw, so a failing call still leaves its trace: with fail
    // set, an event carrying "carrot" ends with "carrot" in heard and an exception in the caller.
    // An event without arguments is noted as "-".
    void Heard(std::span<const Value> args) {
        heard.push_back(args.empty() ? std::string("-") : args[0].Get<std::string>());
        if (fail) throw std::runtime_error("listener fell over");
    }
    Strings heard;
    bool fail = false;
};

} // namespace
} // namespace QV::Brel::Core::VisualScripting

// Standing outside the namespaces, the macro needs the full names. Qualified lookup still finds
// types in the unnamed namespace, as long as this stays in the same translation unit.
ENGINE_REGISTER(QV::Brel::Core::VisualScripting::Oven)
ENGINE_REGISTER(QV::Brel::Core::VisualScripting::OvenProxy)
ENGINE_REGISTER(QV::Brel::Core::VisualScripting::Listener)

namespace QV::Brel::Core::VisualScripting {
namespace {

// Matches by substring and case, so a test can look for the telling part of a line without fixing
// the rest of its wording.
bool Logged(const std::string& part) {
    for (const std::string& entry : Lg::Instance().AllLogEntries())
        if (entry.find(part) != std::string::npos) return true;
    return false;
}

class GraphEventPlumbingTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        GraphEvents::Clear();
        // Without this a line logged by an earlier test could satisfy Logged() in the next one.
        Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
    }
    void TearDown() override {
        // Hooks made by Graph() capture this, so they must be gone before the fixture is.
        GraphEvents::Clear();
        engine::Runtime::Reset();
    }

    // Stands for a graph on the entity: notes every event it hears as "entity:event", and can fall over.
    void Graph(Entity& entity, bool fail = false) {
        // The hook gets its own copy of the name and so does not need the entity to be alive when
        // it runs.
        std::string name = entity.Name();
        GraphEvents::HookAll(entity, nullptr, [this, name, fail](std::string_view event, std::span<const Value> args) {
            heard.push_back(name + ":" + std::string(event));
            // The span only views the caller's arguments, so the values are copied out for checks
            // made after the raise has returned. This comes before the throw, which lets tests
            // read the arguments a failing graph was given.
            lastArgs.assign(args.begin(), args.end());
            if (fail) throw std::runtime_error("a graph fell over");
        });
    }

    // In order of hearing, across all entities hooked in the test.
    Strings heard;
    // Arguments of the latest event only; each new event overwrites them.
    std::vector<Value> lastArgs;
};

// This first From() call runs while the stove has no Oven, and its empty answer is kept even after
// one is added. The receiver is different: To() is worked out anew, so once the kitchen is
// destroyed it falls back to the proxy's own entity.
TEST_F(GraphEventPlumbingTest, AProxyLooksForItsSourceOnceAndSendsToItsOwnEntityWhenItsReceiverIsGone) {
    Entity& stove = Entity::Create("Stove");
    auto& proxy = stove.AddComponent<OvenProxy>();
    EXPECT_FALSE(proxy.From());
    stove.AddComponent<Oven>();
    EXPECT_FALSE(proxy.From()) << "the first lookup's answer stays";

    Entity& kitchen = Entity::Create("Kitchen");
    proxy.SetTo(Ref<Entity>(kitchen));
    EXPECT_EQ(proxy.To().Get(), &kitchen);
    engine::Runtime::Destroy(kitchen);
    engine::Runtime::Frame(0.1);
    EXPECT_EQ(proxy.To().Get(), &stove);
}

TEST_F(GraphEventPlumbingTest, AProxysGuardedSendLogsAFailingGraphAndReturns) {
    Entity& stove = Entity::Create("Stove");
    Graph(stove, true);
    std::array<Value, 1> args{Value(3)};
    // The hook throws inside this call. Were the exception not caught there, the test would end
    // here, before the checks that both the event name and the exception's text reached the log.
    OvenProxy::Trigger(Ref<Entity>(stove), "OnHot", args);
    EXPECT_EQ(heard, Strings{"Stove:OnHot"});
    EXPECT_TRUE(Logged("OnHot cannot be triggered"));
    EXPECT_TRUE(Logged("a graph fell over"));
}

TEST_F(GraphEventPlumbingTest, AHandlerPassesEventsByNameWhileEnabledAndDropsAFailingReceiver) {
    Entity& plot = Entity::Create("Plot");
    auto& handler = plot.AddComponent<GraphCustomEventHandler>();
    auto& first = plot.AddComponent<Listener>();
    auto& second = plot.AddComponent<Listener>();
    handler.Register("SeedEvent", &first, &Listener::Heard);
    handler.Register("SeedEvent", &second, &Listener::Heard);
    first.fail = true;

    // Both listeners note "carrot", then the first one throws and loses its registration, while
    // the second is still called. "pea" therefore reaches the second alone. Nobody registered for
    // "WaterEvent", so it adds nothing to either list.
    GraphEvents::Raise(Ref<Entity>(plot), "SeedEvent", "carrot");
    GraphEvents::Raise(Ref<Entity>(plot), "WaterEvent", "can");
    GraphEvents::Raise(Ref<Entity>(plot), "SeedEvent", "pea");
    EXPECT_EQ(first.heard, Strings{"carrot"}) << "dropped after it failed";
    EXPECT_EQ(second.heard, (Strings{"carrot", "pea"}));

    // Disabling silences the handler without forgetting its receivers: the count stays at 2
    // through the first "bean" and becomes 3 with the one raised after enabling, with no new
    // Register call.
    handler.SetEnabled(false);
    GraphEvents::Raise(Ref<Entity>(plot), "SeedEvent", "bean");
    EXPECT_EQ(second.heard.size(), 2u);
    handler.SetEnabled(true);
    GraphEvents::Raise(Ref<Entity>(plot), "SeedEvent", "bean");
    EXPECT_EQ(second.heard.size(), 3u) << "the receivers are kept while disabled";

    handler.Unregister("SeedEvent", &second, &Listener::Heard);
    GraphEvents::Raise(Ref<Entity>(plot), "SeedEvent", "leek");
    EXPECT_EQ(second.heard.size(), 3u);
    // The entry went with the previous call, so this second removal finds nothing; it is reported
    // in the log and does not throw.
    handler.Unregister("SeedEvent", &second, &Listener::Heard);
    EXPECT_TRUE(Logged("No receiver entry removed"));
}

TEST_F(GraphEventPlumbingTest, ARelayFollowsANewSourceAtOnceAndLetsTheReceiversFailureThrough) {
    Entity& cat = Entity::Create("Cat");
    Entity& dog = Entity::Create("Dog");
    Entity& brain = Entity::Create("Brain");
    Graph(brain);
    // The relay sits on an entity of its own, neither source nor receiver, so what the brain hears
    // can only have come through it.
    auto& relay = Entity::Create("Relay").AddComponent<GraphCustomEventRelay>();
    relay.SetRelayTo(Ref<Entity>(brain));
    relay.SetRelayFrom(Ref<Entity>(cat));
    GraphEvents::Raise(Ref<Entity>(cat), "OnEmotion", "happy");
    EXPECT_EQ(heard, Strings{"Brain:OnEmotion"});
    ASSERT_EQ(lastArgs.size(), 1u);
    EXPECT_EQ(lastArgs[0].Get<std::string>(), "happy");

    relay.SetEnabled(false);
    GraphEvents::Raise(Ref<Entity>(cat), "OnEmotion");
    EXPECT_EQ(heard.size(), 1u) << "disabled, it stops listening";
    // Setting a source registers with it even while the relay is disabled. The two raises that
    // follow add just one entry, since the old source is let go as the new one is taken.
    relay.SetRelayFrom(Ref<Entity>(dog));
    GraphEvents::Raise(Ref<Entity>(cat), "OnEmotion");
    GraphEvents::Raise(Ref<Entity>(dog), "OnEmotion");
    EXPECT_EQ(heard, (Strings{"Brain:OnEmotion", "Brain:OnEmotion"})) << "a new source is heard at once";
    // Enabling must not add a second registration to the one SetRelayFrom already made. If it did,
    // a single "OnFire" would be heard twice and the size would be 4, not 3.
    relay.SetEnabled(true);
    GraphEvents::Raise(Ref<Entity>(dog), "OnFire");
    EXPECT_EQ(heard.size(), 3u) << "enabled again, it is registered once";

    Entity& fragile = Entity::Create("Fragile");
    Graph(fragile, true);
    relay.SetRelayTo(Ref<Entity>(fragile));
    // The relay has no guard of its own, so an exception in the receiver's graph travels back
    // through it to the code that raised the event on the source.
    EXPECT_THROW(GraphEvents::Raise(Ref<Entity>(dog), "OnFire"), std::runtime_error);
    engine::Runtime::Destroy(fragile);
    engine::Runtime::Frame(0.1);
    EXPECT_NO_THROW(GraphEvents::Raise(Ref<Entity>(dog), "OnFire")) << "a missing receiver drops the event";
}

class SenderTest : public GraphEventPlumbingTest {
protected:
    // A plot with a box collider on the event layer.
    Entity& Plot(const char* name, float x, float y) {
        // The box is 0.5 wide and high, so it reaches 0.25 to each side of the given point; the
        // positions in the tests below depend on that.
        Entity& plot = Entity::Create(name);
        plot.SetLayer(LayerMaskConstants::Instance().EventLayer);
        plot.GetTransform().SetPosition({x, y, 0});
        plot.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
        return plot;
    }
    // No position is set, so the sender stays where a new entity is put until a test moves it.
    GraphCustomEventSender& Sticker(bool useCollider) {
        auto& sender = Entity::Create("Sticker").AddComponent<GraphCustomEventSender>();
        sender.SetUseCollider(useCollider);
        return sender;
    }
};

TEST_F(SenderTest, ATargetedSendCarriesTheArgumentAndTheSender) {
    GraphCustomEventSender& sender = Sticker(false);
    Graph(sender.GetEntity());
    sender.Send("SeedEvent", Value("carrot"));
    EXPECT_EQ(heard, Strings{"Sticker:SeedEvent"}) << "without a target it sends to itself";
    // Two arguments arrive: the value passed to Send, then the sender component itself. A graph
    // that reads them by index depends on this order.
    ASSERT_EQ(lastArgs.size(), 2u);
    EXPECT_EQ(lastArgs[0].Get<std::string>(), "carrot");
    EXPECT_EQ(lastArgs[1].Get<GraphCustomEventSender*>(), &sender);

    Entity& plot = Entity::Create("Plot");
    Graph(plot, true);
    sender.SetTarget(Ref<Entity>(plot));
    sender.SetEventName("WaterEvent");
    // Send without arguments uses the stored event name and still fills the first slot, with an
    // empty value. The target's graph throws, but the sender logs that and returns.
    sender.Send();
    EXPECT_EQ(heard.back(), "Plot:WaterEvent");
    EXPECT_TRUE(lastArgs[0].IsNone());
    EXPECT_TRUE(Logged("Exception caught!"));
}

TEST_F(SenderTest, TheCapsuleReachesEveryColliderUnderItOncePerColliderAndClearsTheSharedArray) {
    ASSERT_GE(LayerMaskConstants::Instance().EventLayer, 0);
    // The box spans y 0.35 to 0.85 and the circle added below spans 0.5 to 0.7. Both belong to one
    // entity, and since delivery is per collider, not per entity, its graph hears the event twice.
    // "Far" starts at y 1.75, beyond the capsule's reach.
    Entity& near = Plot("Near", 0, 0.6f);
    Graph(near, true);
    near.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
    Graph(Plot("Side", 0.3f, 0));
    Graph(Plot("Far", 0, 2));
    Entity& other = Plot("OtherLayer", 0, 0);
    // This plot lies right under the capsule, so only its layer keeps it out of the result.
    other.SetLayer(LayerMaskConstants::Instance().DefaultLayer);
    Graph(other);

    GraphCustomEventSender& sender = Sticker(true);
    sender.Send("WaterEvent", Value());
    // Sorted because the order in which the query returns colliders is not part of what is tested.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (Strings{"Near:WaterEvent", "Near:WaterEvent", "Side:WaterEvent"}))
        << "a failing graph stops no other delivery";
    // Each slot must be empty again after a send, so that the shared array keeps no collider from
    // this query for its next user.
    for (const auto& slot : Physics2DContext::Collider2DArray())
        EXPECT_FALSE(slot);

    heard.clear();
    sender.GetTransform().SetPosition({5, 5, 0});
    sender.Send("WaterEvent", Value());
    EXPECT_TRUE(heard.empty());
}

TEST_F(SenderTest, AGraphThatQueriesWhileHearingTheEventCostsNoOtherReceiverIt) {
    Entity& first = Plot("First", 0, 0.2f);
    Entity& second = Plot("Second", 0, -0.2f);
    // Each hook wipes the slots the query may have filled. If the sender read the shared array
    // while delivering, whichever plot heard first would cost the other its event; both being
    // heard shows that the receivers are settled before the first graph runs.
    for (Entity* plot : {&first, &second}) {
        std::string name = plot->Name();
        GraphEvents::HookAll(*plot, nullptr, [this, name](std::string_view, std::span<const Value>) {
            heard.push_back(name);
            // As a re-entrant graph may: use the shared array for a query of its own, then clear it.
            Physics2DContext::Collider2DArray()[0] = {};
            Physics2DContext::Collider2DArray()[1] = {};
            Physics2DContext::ResetCollider2DArray(64);
        });
    }
    Sticker(true).Send("SeedEvent", Value("pea"));
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (Strings{"First", "Second"}));
}

TEST_F(SenderTest, AnEditorMakesTheCapsuleAtLeastAsTallAsItIsWide) {
    GraphCustomEventSender& sender = Sticker(true);
    sender.SetCapsuleSize({2, 1});
    // The height is raised to the width and the width stays: {2, 1} becomes {2, 2}.
    sender.Validate();
    EXPECT_EQ(sender.CapsuleSize(), (engine::Vector2{2, 2}));
}

TEST_F(GraphEventPlumbingTest, AnAcknowledgementStopsAtTheFirstFailingSubscriber) {
    GraphCustomEventAcknowledge ack("AckFireExtinguished");
    Strings calls;
    ack.OnAcknowledged.Add(nullptr, [&](Entity*, std::span<const Value>) { calls.push_back("first"); });
    ack.OnAcknowledged.Add(nullptr, [&](Entity*, std::span<const Value>) {
        calls.push_back("second");
        throw std::runtime_error("no water");
    });
    ack.OnAcknowledged.Add(nullptr, [&](Entity*, std::span<const Value>) { calls.push_back("third"); });
    // Unlike the handler, which goes on after a failing receiver, one throw here ends the round,
    // so "third" is not called. The exception is logged under the acknowledgement's name and does
    // not reach the caller.
    ack.Acknowledge(nullptr, {});
    EXPECT_EQ(calls, (Strings{"first", "second"}));
    EXPECT_TRUE(Logged("Exception caught when sending AckFireExtinguished"));
}

TEST_F(GraphEventPlumbingTest, IdentifiersCompareExactly) {
    Entity& bare = Entity::Create("Bare");
    Entity& empty = Entity::Create("Empty");
    empty.AddComponent<EntityGraphIdentifier>();
    Entity& tagged = Entity::Create("Tagged");
    tagged.AddComponent<EntityGraphIdentifier>().SetIdentifiers({"a", "b"});

    struct Case {
        Entity* entity;
        Strings any;
        bool containsAny;
        bool containsA;
        bool nothing;
    };
    // An entity without the component and one with an empty list answer alike. "B" does not match
    // "b", as case counts, while {"c", "b"} matches because one shared identifier is enough.
    // containsA asks about "a" in each row, whatever the row's own list holds.
    for (const Case& c : {Case{&bare, {"a"}, false, false, true}, Case{&empty, {"a"}, false, false, true},
                          Case{&tagged, {"B"}, false, true, false}, Case{&tagged, {"c", "b"}, true, true, false}}) {
        SCOPED_TRACE(c.entity->Name() + " against " + (c.any.empty() ? "" : c.any[0]));
        EXPECT_EQ(EntityGraphIdentifier::ContainsAny(*c.entity, c.any), c.containsAny);
        EXPECT_EQ(EntityGraphIdentifier::Contains(*c.entity, "a"), c.containsA);
        EXPECT_EQ(EntityGraphIdentifier::ContainsNothing(*c.entity), c.nothing);
    }
}

} // namespace
} // namespace QV::Brel::Core::VisualScripting
