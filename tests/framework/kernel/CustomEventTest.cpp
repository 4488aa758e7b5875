/*
 * Follows named events from the raise to the receivers registered for them, with a recording
 * component at the far end. The receivers append their name and arguments to one shared list, so
 * content and order are compared together. Events enter through the centre or straight through
 * GraphEvents on an entity, and a relay can carry them from one entity to another. Refusals and
 * caught exceptions show up as log errors, which the fixture collects. The list is static and
 * outlives a test, so set-up empties it.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/kernel/CustomEventCenter.h"
#include "framework/kernel/CustomEventProxy.h"
#include "framework/kernel/CustomEventRelay.h"

namespace JX::FromBrel::VisualScripting {
namespace {

using engine::Entity;
using engine::Ref;
using engine::Runtime;
using engine::Value;

std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

/// Writes down the custom events it hears and how they arrived.
class EventEar : public engine::Component {
public:
    static void Describe(engine::Type<EventEar>&) {}
    void None() { Heard().push_back(Name() + ":none"); }
    void From(Ref<Entity> from) { Heard().push_back(Name() + ":from " + from->Name()); }
    void Three(Entity* from, int count, std::string text) {
        Heard().push_back(Name() + ":" + from->Name() + "," + std::to_string(count) + "," + text);
    }
};

/// A proxy over an ear, to show which source it settles on.
class EarProxy : public CustomEventProxy<EventEar> {
public:
    static void Describe(engine::Type<EarProxy>& type) { DescribeProxy(type); }
};

} // namespace
} // namespace JX::FromBrel::VisualScripting

// The names resolve although both classes sit in an unnamed namespace, because its members are
// visible through the enclosing namespace within the same translation unit.
ENGINE_REGISTER(JX::FromBrel::VisualScripting::EventEar)
ENGINE_REGISTER(JX::FromBrel::VisualScripting::EarProxy)

namespace JX::FromBrel::VisualScripting {
namespace {

class CustomEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        engine::GraphEvents::Clear();
        Utils::Lg::DestroySingleton();
        Heard().clear();
        engine::Log::SetEcho(false, false);
        // The listener captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed. Messages below the Error level are not kept, which lets tests compare the
        // whole vector.
        _log = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
    }
    void TearDown() override {
        // Removed ahead of the reset, so anything logged while the runtime is reset no longer
        // reaches the fixture.
        engine::Log::RemoveListener(_log);
        engine::Log::SetEcho(false, true);
        Runtime::Reset();
    }
    static EventEar& Ear(const char* name) { return Entity::Create(name).AddComponent<EventEar>(); }
    std::vector<std::string> errors;

private:
    int _log = 0;
};

TEST_F(CustomEventTest, TheCentreIsMadeOnFirstUseAndPassesArgumentsInOrder) {
    // These two checks must stay ahead of the first Register, which brings the centre into being.
    // The second one proves that the first query did not create it.
    EXPECT_FALSE(CustomEventCenter::TryGetCurrentEventHandler());
    EXPECT_FALSE(CustomEventCenter::HasInstance()) << "asking for the current handler makes nothing";

    EventEar& ear = Ear("ear");
    CustomEventCenter::Register("Plain", &ear, &EventEar::None);
    CustomEventCenter::Register("Sent", &ear, &EventEar::From);
    CustomEventCenter::Register("Full", &ear, &EventEar::Three);
    ASSERT_TRUE(CustomEventCenter::TryGetCurrentEventHandler());
    EXPECT_EQ(CustomEventCenter::Instance()->GetEntity().Name(), "[single]_CustomEventCenter");

    Entity& plot = Entity::Create("plot");
    CustomEventCenter::RaiseEvent("Plain");
    CustomEventCenter::RaiseEvent("Sent", &plot);
    // An empty parameter list equals leaving it out: both raises give "ear:from plot".
    CustomEventCenter::RaiseEvent("Sent", &plot, {});
    std::vector<Value> parameters{Value(3), Value("ripe")};
    // The sender takes the first place and the parameters follow, so Three receives plot, 3 and
    // "ripe" and records "ear:plot,3,ripe".
    CustomEventCenter::RaiseEvent("Full", &plot, parameters);
    // A name without receivers adds nothing to the list and logs no error.
    CustomEventCenter::RaiseEvent("Unheard", &plot);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ear:none", "ear:from plot", "ear:from plot", "ear:plot,3,ripe"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CustomEventTest, ReceiversOfOneNameRunInOrderAndUnregisteringFollowsItsForms) {
    EventEar& first = Ear("first");
    EventEar& second = Ear("second");
    CustomEventHandler& handler = CustomEventCenter::GetEventHandler();
    handler.Register("Ping", &first, &EventEar::None);
    handler.Register("Ping", &second, &EventEar::None);
    CustomEventCenter::RaiseEvent("Ping");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"first:none", "second:none"}));

    // The receiver's signature decides what happens when nothing matches: the form without
    // arguments stays silent, while the form that takes the sender logs an error.
    handler.Unregister("NeverUsed", &first, &EventEar::None);
    EXPECT_TRUE(errors.empty()) << "a receiver without arguments under an unknown name is ignored";
    handler.Unregister("NeverUsed", &first, &EventEar::From);
    EXPECT_EQ(errors, (std::vector<std::string>{"No receiver entry removed"}));
}

TEST_F(CustomEventTest, ADisabledHandlerHearsNothingUntilEnabledAgain) {
    EventEar& ear = Ear("ear");
    CustomEventCenter::Register("Ping", &ear, &EventEar::None);
    CustomEventHandler& handler = CustomEventCenter::GetEventHandler();
    handler.SetEnabled(false);
    // An event raised while the handler is disabled is dropped, not queued, so the final list has
    // one entry and not two.
    CustomEventCenter::RaiseEvent("Ping");
    EXPECT_TRUE(Heard().empty());
    handler.SetEnabled(true);
    CustomEventCenter::RaiseEvent("Ping");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ear:none"}));
}

TEST_F(CustomEventTest, ARelayFollowsItsSourceAndDropsEventsWithoutATarget) {
    Entity& oldSource = Entity::Create("old");
    Entity& newSource = Entity::Create("new");
    Entity& target = Entity::Create("target");
    auto& listener = target.AddComponent<CustomEventHandler>();
    EventEar& ear = Ear("ear");
    // The path runs from the source entity through the relay to the handler on the target and then
    // to the ear, so the handler has to sit on the target itself.
    listener.Register("Ping", &ear, &EventEar::From);

    auto& relay = Entity::Create("relay").AddComponent<CustomEventRelay>();
    relay.SetRelayFrom(&oldSource);
    engine::GraphEvents::Raise(Ref<Entity>(oldSource), "Ping", &oldSource);
    EXPECT_TRUE(Heard().empty()) << "no target yet";

    relay.SetRelayTo(&target);
    engine::GraphEvents::Raise(Ref<Entity>(oldSource), "Ping", &oldSource);
    relay.SetRelayFrom(&newSource);
    engine::GraphEvents::Raise(Ref<Entity>(oldSource), "Ping", &oldSource);
    engine::GraphEvents::Raise(Ref<Entity>(newSource), "Ping", &newSource);
    // Of the three raises since the target was set, the middle one is missing because the relay
    // had already left the old source. The names show that the original sender is passed on, not
    // the relay or the target.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ear:from old", "ear:from new"}));

    relay.SetEnabled(false);
    engine::GraphEvents::Raise(Ref<Entity>(newSource), "Ping", &newSource);
    relay.SetEnabled(true);
    // Enabling twice must not subscribe twice: two entries are in the list already, so one more
    // raise has to make three, not four.
    relay.SetEnabled(true);
    engine::GraphEvents::Raise(Ref<Entity>(newSource), "Ping", &newSource);
    EXPECT_EQ(Heard().size(), 3u) << "silent while disabled, and heard once after enabling";
}

TEST_F(CustomEventTest, AProxyKeepsTheFirstSourceItFoundAndTriggersWithoutThrowing) {
    Entity& holder = Entity::Create("holder");
    auto& proxy = holder.AddComponent<EarProxy>();
    // This read settles the proxy's source, and an empty result sticks as well, so the EventEar
    // added next to it later is not picked up.
    EXPECT_FALSE(proxy.From());
    holder.AddComponent<EventEar>();
    EXPECT_FALSE(proxy.From()) << "a source added after the first read is not seen";
    EXPECT_EQ(proxy.To().Get(), &holder);

    Entity& target = Entity::Create("target");
    engine::GraphEvents::Hook(target, "Boom", nullptr,
                              [](std::span<const Value>) { throw std::runtime_error("burst"); });
    // Trigger catches what the hook throws and logs two errors in this order: a line naming the
    // event, then the text of the exception.
    EXPECT_NO_THROW(EarProxy::Trigger(Ref<Entity>(target), "Boom", {}));
    EXPECT_EQ(errors, (std::vector<std::string>{"Boom cannot be triggered", "burst"}));
}

} // namespace
} // namespace JX::FromBrel::VisualScripting
