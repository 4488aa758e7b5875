/*
 * Pins down what an Event does when things change while it is being raised: subscribers added or
 * removed, a raise within a raise, owners destroyed, the event itself destroyed. Listener
 * components write their entity's name and the value to one shared list, so the order of calls
 * reads as "a1", "b1". Lambdas with a null owner make the changes in mid-raise. The final test
 * leaves events aside and checks when a quit requested inside a frame takes effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

/// Hears an event and writes down its name.
class Listener : public Component {
public:
    static void Describe(Type<Listener>&) {}
    void Hear(int value) { heard.push_back(GetEntity().Name() + std::to_string(value)); }
    // Static, so calls on different listeners land in one sequence; it outlives each test and is
    // cleared in SetUp.
    static inline std::vector<std::string> heard;
};

} // namespace
} // namespace engine

ENGINE_REGISTER(engine::Listener)

namespace engine {
namespace {

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Listener::heard.clear();
    }
    void TearDown() override { Runtime::Reset(); }
    // The entity owns the listener, so the reference holds only until that entity is destroyed or
    // the runtime reset.
    Listener& Make(const char* name) { return Entity::Create(name).AddComponent<Listener>(); }
};

TEST_F(EventTest, RaisesInOrderOverASnapshotWithDuplicates) {
    Event<int> event;
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    // Added during the raise: heard from the next raise on.
    event.Add(nullptr, [&](int value) {
        if (value == 1) event.Add(&b, &Listener::Hear);
    });
    event.Raise(1);
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"a1", "b1", "a1"}));
    Listener::heard.clear();
    // The lambda adds only on the value 1, so exactly one more b is heard, after the older
    // subscriptions.
    event.Raise(2);
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"a2", "b2", "a2", "b2"}));
}

TEST_F(EventTest, RemovalDuringARaiseSkipsTheRemovedOne) {
    Event<int> event;
    Listener& a = Make("a");
    Listener& b = Make("b");
    // Subscribed first, so b is removed before its turn comes. On the second raise b is already
    // gone and the removal must do nothing.
    event.Add(nullptr, [&](int) { event.Remove(&b, &Listener::Hear); });
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"a1"}));
    // Removal takes one (owner, method) pair at a time.
    event.Add(&a, &Listener::Hear);
    // With a subscribed twice, one removal leaves one subscription, hence a single "a2" below.
    event.Remove(&a, &Listener::Hear);
    Listener::heard.clear();
    event.Raise(2);
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"a2"}));
}

TEST_F(EventTest, ReentrantRaiseAndDestroyedOwners) {
    Event<int> event;
    Listener& a = Make("a");
    Entity& doomed = Entity::Create("d");
    Listener& d = doomed.AddComponent<Listener>();
    event.Add(&a, &Listener::Hear);
    event.Add(nullptr, [&](int value) {
        if (value < 3) event.Raise(value + 1);
    });
    event.Add(&d, &Listener::Hear);
    event.Raise(1);
    // Each raise calls a and then nests the next before reaching d. The value 3 nests no further,
    // so d hears the innermost raise first: 3, 2, 1.
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"a1", "a2", "a3", "d3", "d2", "d1"}));

    Runtime::Destroy(doomed);
    // Destruction takes effect in the frame, so the event is raised only after it.
    Runtime::Frame(0.016);
    Listener::heard.clear();
    event.Raise(5);
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"a5"}));
    EXPECT_EQ(event.Count(), 2) << "the destroyed subscriber is gone";
}

TEST_F(EventTest, ExceptionsReachTheRaiser) {
    Event<> event;
    event.Add(nullptr, [] { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    // The subscription survives its own exception.
    EXPECT_EQ(event.Count(), 1);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Raise 0 notes 0 and nests raise 1, which notes 1 and then 11 before the event is destroyed. The
// third callback, which would add 21 and 20, is never reached.
TEST(EventLifetimeTest, AnEventDestroyedByItsOwnCallbackStopsThatRaiseAndTheOnesAroundIt) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> heard;
    event->Add(nullptr, [&](int depth) {
        heard.push_back(depth);
        if (depth == 0) event->Raise(1);
    });
    event->Add(nullptr, [&](int depth) {
        heard.push_back(10 + depth);
        if (depth == 1) event.reset();
    });
    event->Add(nullptr, [&](int depth) { heard.push_back(20 + depth); });
    event->Raise(0);
    // The inner raise ends where the event went, and the outer one does not go on with a dead event.
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 11}));

    // A moved event raises its subscriptions as before, and a raise of the new one is its own.
    Event<int> source;
    int count = 0;
    source.Add(nullptr, [&](int) { ++count; });
    Event<int> moved(std::move(source));
    moved.Raise(0);
    EXPECT_EQ(count, 1);
}

TEST(EventLifetimeTest, AQuitAskedForInsideAFrameEndsTheScenesAfterIt) {
    Runtime::Reset();
    Entity& entity = Entity::Create("asker");
    Ref<Entity> ref(&entity);
    bool aliveAfterQuit = false;
    int hook = Runtime::AddHook(FramePhase::Routines, [&] {
        // Keeps a later call of the hook from asking again and overwriting what the first call
        // saw.
        if (Runtime::IsQuitting()) return;
        Runtime::Quit();
        aliveAfterQuit = static_cast<bool>(ref);
    });
    Runtime::Frame(0.1);
    // The hook captures locals by reference, so it must not outlive this test.
    Runtime::RemoveHook(hook);
    EXPECT_TRUE(aliveAfterQuit) << "the frame's callers still stand on it";
    EXPECT_FALSE(ref) << "and once the frame is over the scenes are gone";
    Runtime::Reset();
}

} // namespace
} // namespace engine
