/*
 * Runs entities through frames and compares the calls their components receive with exact lists.
 * The recording components append "entity.call" to one shared list, so order shows across entities
 * as well as within one. Thrower fails on purpose, and the NeedsThrower pair checks that
 * requirements are inherited. The fixture also collects error messages from the log, so a test can
 * see both what ran and what was reported. Many effects wait for a frame, which is why tests make
 * a change, call Runtime::Frame and then compare.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// Records every lifecycle call with its entity's name.
class Recorder : public Component {
public:
    static void Describe(Type<Recorder>& type) { type.Field("label", &Recorder::label); }
    std::string label;

private:
    void Note(const char* what) { Calls().push_back(GetEntity().Name() + "." + what); }
    void OnMade() override {
        Note("made");
        // The entity can be found while it is made.
        if (!SceneManager::Active().Find(GetEntity().Root().Name())) Note("unfindable");
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Thrower : public Component {
public:
    static void Describe(Type<Thrower>&) {}

private:
    void OnUpdate() override { throw std::runtime_error("boom"); }
};

// A base that needs a companion, and a kind of it that says nothing of its own.
class NeedsThrower : public Component {
public:
    static void Describe(Type<NeedsThrower>& type) { type.Requires<Thrower>(); }
};
// Names its base and no requirement, so Thrower can only come from NeedsThrower.
class NeedsThrowerKind : public NeedsThrower {
public:
    static void Describe(Type<NeedsThrowerKind>& type) { type.Base<NeedsThrower>(); }
};

// Update bodies of every kind a class can have: its own for one call only, one inherited from a middle class, and
// an override that calls the base's empty body, as a subclass of a class without updates may.
class LateOnly : public Component {
public:
    static void Describe(Type<LateOnly>&) {}

protected:
    void OnLateUpdate() override { Calls().push_back(GetEntity().Name() + ".late"); }
};
// Has no update body of its own; the inherited one must still be called.
class LateKind : public LateOnly {
public:
    static void Describe(Type<LateKind>& type) { type.Base<LateOnly>(); }
};
class FixedCallsBase : public Component {
public:
    static void Describe(Type<FixedCallsBase>&) {}

private:
    void OnFixedUpdate() override {
        // The entry after this call proves that the empty base body returns normally and does not
        // keep the override from being called later.
        Component::OnFixedUpdate();
        Calls().push_back(GetEntity().Name() + ".fixed");
    }
};

} // namespace
} // namespace engine

ENGINE_REGISTER(engine::LateOnly)
ENGINE_REGISTER(engine::LateKind)
ENGINE_REGISTER(engine::FixedCallsBase)
ENGINE_REGISTER(engine::Recorder)
ENGINE_REGISTER(engine::Thrower)
ENGINE_REGISTER(engine::NeedsThrower)
ENGINE_REGISTER(engine::NeedsThrowerKind)

namespace engine {
namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Calls().clear();
        // The listener captures the fixture, so its id is kept and it is removed in TearDown. The
        // text is copied into a string of the test's own.
        _log = Log::AddListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(std::string(m.text));
        });
    }
    void TearDown() override {
        // Removed before the reset, so nothing logged while the runtime is torn down reaches the
        // list.
        Log::RemoveListener(_log);
        Runtime::Reset();
    }
    std::vector<std::string> errors;

private:
    int _log = 0;
};

TEST_F(LifecycleTest, CallsArriveInContractOrder) {
    Entity& parent = Entity::Create("parent");
    // Made inactive before anything is added, because a component on an active entity would get
    // its calls too early for this test.
    parent.SetActive(false);
    parent.AddComponent<Recorder>();
    Entity& child = Entity::Create("child", &parent);
    child.AddComponent<Recorder>();
    EXPECT_TRUE(Calls().empty()) << "nothing runs on an inactive entity";

    parent.SetActive(true);
    // Each entity is made and enabled before the next one, parent before child; it is not one pass
    // of "made" followed by one of "enable".
    EXPECT_EQ(Calls(), (std::vector<std::string>{"parent.made", "parent.enable", "child.made", "child.enable"}));
    Calls().clear();

    Runtime::Frame(0.016);
    // Starting is a separate pass: every start comes before the first update.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"parent.start", "child.start", "parent.update", "child.update"}));
    Calls().clear();

    Runtime::Destroy(parent);
    EXPECT_TRUE(Calls().empty()) << "destruction waits for the end of the frame";
    // Can still be taken here, because the destroyed parent and its child live until the frame
    // ends.
    Ref<Entity> ref(child);
    Runtime::Frame(0.016);
    // The doomed entities get one last update. Then the whole family is disabled before any of it
    // is destroyed, so OnDisable can still rely on its relatives.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"parent.update", "child.update", "parent.disable", "child.disable",
                                                 "parent.destroy", "child.destroy"}));
    EXPECT_FALSE(ref);
    // Using a reference to a destroyed entity throws instead of reaching freed memory.
    EXPECT_THROW(ref->Name(), NullReferenceError);
}

TEST_F(LifecycleTest, DisabledComponentIsMadeButNotStartedUntilEnabled) {
    Entity& entity = Entity::Create("e");
    entity.SetActive(false);
    Recorder& recorder = entity.AddComponent<Recorder>();
    recorder.SetEnabled(false);
    entity.SetActive(true);
    Runtime::Frame(0.016);
    // An active entity is enough for "made"; enable, start and update also need the component
    // itself to be enabled.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"e.made"}));
    Calls().clear();
    recorder.SetEnabled(true);
    Runtime::Frame(0.016);
    // Enabling it does not repeat "made", and the start that was held back comes before the first
    // update.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"e.enable", "e.start", "e.update"}));
}

TEST_F(LifecycleTest, EachUpdateCallReachesTheClassesThatHaveIt) {
    Entity& a = Entity::Create("a");
    a.AddComponent<LateOnly>();
    Entity& b = Entity::Create("b");
    b.AddComponent<LateKind>();
    Entity& c = Entity::Create("c");
    FixedCallsBase& fixed = c.AddComponent<FixedCallsBase>();
    // A fixed step and a half: one fixed call.
    Runtime::Frame(Time::FixedDeltaTime() * 1.5);
    // The fixed call comes before the late ones in the same frame, although its entity was created
    // last.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"c.fixed", "a.late", "b.late"}));
    // Disabled and enabled again, a component is called as before; one disabled is not.
    Calls().clear();
    fixed.SetEnabled(false);
    // Switched off and on with no frame in between: b must be called neither twice nor not at all,
    // and still after a.
    b.GetComponent<LateKind>()->SetEnabled(false);
    b.GetComponent<LateKind>()->SetEnabled(true);
    Runtime::Frame(Time::FixedDeltaTime());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.late", "b.late"}));
    Calls().clear();
    fixed.SetEnabled(true);
    Runtime::Frame(Time::FixedDeltaTime());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"c.fixed", "a.late", "b.late"}));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndFrameGoesOn) {
    Entity& a = Entity::Create("a");
    a.AddComponent<Thrower>();
    // Added after the thrower on the same entity, so its update shows that the exception cost only
    // the component that threw.
    a.AddComponent<Recorder>();
    Runtime::Frame(0.016);
    // Asserted, because the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "boom");
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "a.update"), Calls().end());
}

TEST_F(LifecycleTest, ADerivedComponentBringsWhatItsBaseRequires) {
    Entity& entity = Entity::Create("e");
    // The required component must arrive with AddComponent itself, without waiting for the entity
    // to become active.
    entity.SetActive(false);
    entity.AddComponent<NeedsThrowerKind>();
    EXPECT_TRUE(entity.GetComponent<Thrower>());
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPose) {
    Entity& parent = Entity::Create("p");
    parent.GetTransform().SetLocalPose({10, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 1});
    Entity& child = Entity::Create("c");
    child.GetTransform().SetPosition({10, 4, 0});
    child.SetParent(&parent, true);
    Vector3 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world.y, 4.0f, 1e-4f);
    Vector3 local = child.GetTransform().LocalPosition();
    // From the parent the child lies at (0, 4, 0). Undoing the 90 degree turn gives (4, 0, 0), and
    // dividing by the scale of 2 gives (2, 0, 0).
    EXPECT_NEAR(local.x, 2.0f, 1e-4f);
    EXPECT_NEAR(local.y, 0.0f, 1e-4f);
    child.SetParent(&parent, false);
}

} // namespace
} // namespace engine
