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
    event.Raise(2);
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"a2", "b2", "a2", "b2"}));
}

TEST_F(EventTest, RemovalDuringARaiseSkipsTheRemovedOne) {
    Event<int> event;
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(nullptr, [&](int) { event.Remove(&b, &Listener::Hear); });
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"a1"}));
    // Removal takes one (owner, method) pair at a time.
    event.Add(&a, &Listener::Hear);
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
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"a1", "a2", "a3", "d3", "d2", "d1"}));

    Runtime::Destroy(doomed);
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
    EXPECT_EQ(event.Count(), 1);
}

} // namespace
} // namespace engine
