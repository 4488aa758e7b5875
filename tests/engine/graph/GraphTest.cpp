/*
 * Runs event graphs and state machine graphs on real entities and checks which of them hear an
 * event, in what order, and where errors go. The graphs and hooks write what they hear into one
 * shared list, which the tests compare with the expected sequence. GraphEvents::Raise takes an
 * event to the graph on the entity's ScriptMachine first and then to the hooks, and all of it is
 * done before Raise returns. Later tests cover boxed records as arguments and the typed Variables
 * that the graphs count in.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/graph/GraphEvents.h"
#include "engine/graph/ScriptMachine.h"
#include "engine/graph/StateMachineGraph.h"
#include "engine/graph/ValueCodec.h"
#include "engine/graph/Variables.h"
#include "engine/reflect/Json.h"

namespace engine::tests {
namespace {

// One list for the whole process, since the machine creates the graphs by name and a test cannot
// hand them a pointer. It outlives each test, so SetUp empties it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

/// An event graph that counts, echoes, fails and switches itself off on demand.
class Counter : public Graph {
public:
    static void Describe(Type<Counter>&) {}

protected:
    void OnBegin() override { Heard().push_back("counter begins"); }
    void OnEvent(std::string_view name, std::span<const Value> arguments) override {
        // Recorded before the event is acted on, so an event that throws or disables the machine
        // still leaves its line.
        Heard().push_back("counter " + std::string(name));
        // "Add" and "Echo" need an argument, as indexing the span checks nothing. An argument of
        // the wrong kind throws before Set is called, so the count keeps its value.
        if (name == "Add") Vars().Set("count", Vars().Get<int>("count") + arguments[0].Get<int>());
        if (name == "Echo") GraphEvents::Raise(Self(), "Echoed", arguments[0]);
        if (name == "Fail") throw std::out_of_range("no such seed");
        if (name == "Off") {
            Machine().SetEnabled(false);
            // Raised at its own entity just after the machine was disabled. This nested "Add" must
            // not arrive, or the list would hold "counter Add" as well.
            GraphEvents::Raise(Self(), "Add", 1);
        }
    }
};

/// A door: closed until tapped, open until tapped again; "Reset" restarts it from inside its own event.
class Door : public StateMachineGraph {
public:
    static void Describe(Type<Door>&) {}

protected:
    void Build() override {
        // The state added first is the one a new door begins in. It has no exit handler, so
        // leaving it writes nothing.
        AddState("Closed").OnEnter([] { Heard().push_back("enter Closed"); }).Transition("Tap", "Open");
        AddState("Open")
            .OnEnter([] { Heard().push_back("enter Open"); })
            .OnExit([] { Heard().push_back("exit Open"); })
            .On("Tap", [this](std::span<const Value>) { GoTo("Closed"); })
            .On("Reset", [this](std::span<const Value>) {
                // Restart begins a new Door before it returns, so "enter Closed" is written ahead
                // of the next line. This instance must stay alive until its handler ends, and its
                // Current() still says Open.
                Machine().Restart();
                Heard().push_back("after restart, still in " + Current());
            });
    }
};

} // namespace
} // namespace engine::tests

ENGINE_REGISTER(engine::tests::Counter)
ENGINE_REGISTER(engine::tests::Door)

namespace engine::tests {
namespace {

class GraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        GraphEvents::Clear();
        Heard().clear();
        // Errors that are logged and not thrown end up in the errors list, where a test can count
        // them. Other levels are passed over.
        _log = Log::AddListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(std::string(m.text));
        });
    }
    void TearDown() override {
        // The listener holds this, so it has to go before the fixture does.
        Log::RemoveListener(_log);
        GraphEvents::Clear();
        Runtime::Reset();
    }
    // An entity built the way content builds one: fields first, then activation.
    Entity& WithGraph(const char* graph, const char* name = "thing") {
        Entity& entity = Entity::Create(name);
        // Inactive while it is put together, so the machine does not begin before its graph field
        // has been read. SetActive(true) then starts the graph, which is why tests clear Heard()
        // after calling this.
        entity.SetActive(false);
        entity.AddComponent<Variables>().Set("count", 0);
        ScriptMachine& machine = entity.AddComponent<ScriptMachine>();
        // The doubled braces are fmt's escape for single ones, so the text becomes {"graph":
        // "..."} with the class name filled in.
        Json::ReadText(fmt::format(R"({{"graph": "{}"}})", graph), "test.json",
                       [&](Reader& r) { Registry::Of<ScriptMachine>().ReadFields(r, &machine); });
        entity.SetActive(true);
        return entity;
    }

    std::vector<std::string> errors;

private:
    int _log = 0;
};

// The nested "Echoed" runs to its end, hook included, inside the graph's handling of "Echo". Only
// then does the hook on "Echo" get its turn, so it comes last.
TEST_F(GraphTest, RaiseReachesGraphsThenHooksSynchronouslyAndReentrantly) {
    Entity& entity = WithGraph("engine::tests::Counter");
    GraphEvents::Hook(entity, "Echo", nullptr,
                      [](std::span<const Value> a) { Heard().push_back("hook Echo " + a[0].ToString()); });
    GraphEvents::Hook(entity, "Echoed", nullptr,
                      [](std::span<const Value> a) { Heard().push_back("hook Echoed " + a[0].ToString()); });
    Heard().clear();
    GraphEvents::Raise(entity, "Echo", "hi");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"counter Echo", "counter Echoed", "hook Echoed hi", "hook Echo hi"}));

    GraphEvents::Raise(entity, "Add", 5);
    EXPECT_EQ(entity.GetComponent<Variables>()->Get<int>("count"), 5);
}

TEST_F(GraphTest, ADeadEntityAndADeadOwnerHearNothing) {
    Entity& entity = WithGraph("engine::tests::Counter");
    Entity& listener = Entity::Create("listener");
    GraphEvents::Hook(entity, "Add", &listener, [](std::span<const Value>) { Heard().push_back("listener"); });
    // The reference entity must not be used once the entity is gone. A Ref can still be passed to
    // Raise then, and tests false.
    Ref<Entity> ref(entity);
    Heard().clear();
    Runtime::Destroy(listener);
    Runtime::Frame(0.1);
    GraphEvents::Raise(ref, "Add", 1);
    // The hook was put on the living entity but owned by the listener, so the owner's end silences
    // it while the graph goes on hearing.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"counter Add"}));

    Heard().clear();
    Runtime::Destroy(entity);
    // Raised once between Destroy and the frame and once after the frame. Both must be dropped, so
    // the entity is deaf from the call to Destroy on.
    GraphEvents::Raise(ref, "Add", 1);
    Runtime::Frame(0.1);
    GraphEvents::Raise(ref, "Add", 1);
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(ref);
}

TEST_F(GraphTest, ExceptionsReachTheRaiser) {
    Entity& entity = WithGraph("engine::tests::Counter");
    EXPECT_THROW(GraphEvents::Raise(entity, "Fail"), std::out_of_range);
    // The counter does nothing on "Boom" but write it down, so this exception can only come from
    // the hook.
    GraphEvents::Hook(entity, "Boom", nullptr, [](std::span<const Value>) { throw std::runtime_error("hook"); });
    EXPECT_THROW(GraphEvents::Raise(entity, "Boom"), std::runtime_error);
    // A wrong argument kind is a checked error too.
    EXPECT_THROW(GraphEvents::Raise(entity, "Add", "five"), InvalidCastError);
}

TEST_F(GraphTest, ARecordRidesAlongWholeAndIsReadBackOnlyAsItsOwnType) {
    struct Hit {
        int finger = 0;
        Vector3 at;
        // Value compares two boxes through this operator. Plain below has none, so its boxes are
        // equal only to themselves.
        bool operator==(const Hit&) const = default;
    };
    // Begins with the same field as Hit, to show that a box is matched by its type and not by its
    // layout.
    struct Plain {
        int finger = 0;
    };
    Entity& entity = WithGraph("engine::tests::Counter");
    std::vector<Value> heard;
    GraphEvents::Hook(entity, "Touched", nullptr,
                      [&heard](std::span<const Value> a) { heard.assign(a.begin(), a.end()); });
    GraphEvents::Raise(entity, "Touched", Value::Boxed(Hit{3, {1.0f, 2.0f, 0.0f}}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Kind(), ValueKind::Record);
    EXPECT_TRUE(heard[0].Is<Hit>());
    EXPECT_EQ(heard[0].Get<Hit>().finger, 3);
    EXPECT_EQ(heard[0].Get<Hit>().at, (Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(heard[0], Value::Boxed(Hit{3, {1.0f, 2.0f, 0.0f}})) << "records with equality compare by value";
    EXPECT_NE(heard[0], Value::Boxed(Hit{4, {1.0f, 2.0f, 0.0f}}));
    EXPECT_FALSE(heard[0].Is<Plain>());
    EXPECT_THROW(heard[0].Get<Plain>(), InvalidCastError);
    EXPECT_THROW(heard[0].Get<int>(), InvalidCastError);
    EXPECT_THROW(Value(1).Get<Hit>(), InvalidCastError);
    const Value plain = Value::Boxed(Plain{1});
    EXPECT_EQ(plain, plain) << "one without equality is equal to its own box";
    // Same contents in another box, and still unequal, as there is no operator to compare them
    // with.
    EXPECT_NE(plain, Value::Boxed(Plain{1}));
}

TEST_F(GraphTest, AMachineCanBeDisabledOrRestartedFromItsOwnEvent) {
    Entity& counter = WithGraph("engine::tests::Counter", "counter");
    Heard().clear();
    GraphEvents::Raise(counter, "Off");
    GraphEvents::Raise(counter, "Add", 1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"counter Off"})) << "a disabled machine hears nothing, nested or not";
    counter.GetComponent<ScriptMachine>()->SetEnabled(true);
    GraphEvents::Raise(counter, "Add", 1);
    // Looks at the last entry alone, so anything written when the machine was enabled again does
    // not matter.
    EXPECT_EQ(Heard().back(), "counter Add");

    Entity& door = WithGraph("engine::tests::Door", "door");
    auto machine = door.GetComponent<ScriptMachine>();
    GraphEvents::Raise(door, "Tap");
    EXPECT_EQ(dynamic_cast<StateMachineGraph*>(machine->GetGraph())->Current(), "Open");
    Heard().clear();
    GraphEvents::Raise(door, "Reset");
    // The old instance finishes its event; the new one began in its first state.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"enter Closed", "after restart, still in Open"}));
    // The graph is fetched from the machine again, because the restart put another instance in
    // place of the one asked before.
    EXPECT_EQ(dynamic_cast<StateMachineGraph*>(machine->GetGraph())->Current(), "Closed");
    Heard().clear();
    GraphEvents::Raise(door, "Tap");
    GraphEvents::Raise(door, "Tap");
    // The first tap takes the declared transition from Closed to Open. The second runs the handler
    // that calls GoTo, which leaves Open before it enters Closed.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"enter Open", "exit Open", "enter Closed"}));
}

TEST_F(GraphTest, UnknownGraphClassIsAnError) {
    // Activation does not throw for an unknown class. The error is logged once and names the
    // class.
    WithGraph("NoSuchGraph");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchGraph"), std::string::npos);
}

TEST_F(GraphTest, VariablesAreTypeCheckedAndReadFromContent) {
    Entity& entity = Entity::Create("vars");
    Variables& vars = entity.AddComponent<Variables>();
    // The form of the JSON decides the kind: 3 is an int, 1.5 a float, two numbers a Vector2. An
    // object names its kind outright, so {"float": 2} is a float where a bare 2 would be an int.
    Json::ReadText(R"({"values": {
        "count": 3, "speed": 1.5, "name": "Bun", "spot": [1, 2], "tint": {"color": "#FF0000"}, "whole": {"float": 2},
        "nothing": null }})",
                   "content/templates/Bunny.json", [&](Reader& r) { Registry::Of<Variables>().ReadFields(r, &vars); });
    // The names come in the reader's order of keys.
    std::map<std::string, std::string> kinds;
    for (const auto& [name, value] : vars.All())
        kinds[name] = Value::KindName(value.Kind());
    EXPECT_EQ(kinds, (std::map<std::string, std::string>{{"count", "int"},
                                                         {"speed", "float"},
                                                         {"name", "string"},
                                                         {"spot", "Vector2"},
                                                         {"tint", "Colour"},
                                                         {"whole", "float"},
                                                         {"nothing", "nothing"}}));
    EXPECT_EQ(vars.Get<Color>("tint"), (Color{1, 0, 0, 1}));

    vars.Set("speed", 2);
    EXPECT_EQ(vars.Get<float>("speed"), 2.0f) << "a whole number goes into a float variable";
    // A variable read as null has no kind yet, so it takes a bool.
    vars.Set("nothing", true);
    EXPECT_EQ(vars.Get<bool>("nothing"), true);
    EXPECT_THROW(vars.Set("count", "three"), InvalidCastError);
    EXPECT_THROW(vars.Set("name", 1.0f), InvalidCastError);
    EXPECT_THROW(vars.Get<std::string>("count"), InvalidCastError);
    EXPECT_THROW(vars.Get("missing"), std::out_of_range);
    // The refused Set above left the old 3 in place.
    EXPECT_EQ(vars.Get<int>("count"), 3);

    try {
        Json::ReadText(R"({"values": {"a": 1, "b": {"colour": 1}}})", "content/templates/Bad.json",
                       [&](Reader& r) { Registry::Of<Variables>().ReadFields(r, &vars); });
        FAIL() << "an unknown kind is refused";
    } catch (const ContentError& error) {
        // The message gives the file, then the path of keys down to the faulty one, then the
        // reason.
        EXPECT_STREQ(error.what(), "content/templates/Bad.json: /values/b/colour: \"colour\" is no kind of value");
    }
}

} // namespace
} // namespace engine::tests
