/*
 * Exercises a tree of initialisers through small components that write to a shared journal, so the
 * order of work can be compared as a list of strings. A node runs its listed components, then its
 * child nodes, then its own work, and is marked initialised only at the end. The fixture also
 * collects log lines, because bad references are mostly reported there and skipped.
 * Post-initialisers are gathered in a separate walk with a different order. The last test covers
 * the logger whose line format the other tests rely on.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"
#include "framework/kernel/Lg.h"
#include "scene/kernel/GameLogger.h"
#include "scene/kernel/ObjectInitializer.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core::InitTest {

// Every event of a test lands here, in order.
inline std::vector<std::string> Journal;

class Part : public engine::Component, public IInitializeable {
public:
    static void Describe(engine::Type<Part>&) {}
    void Initialize() override {
        // Throwing before the journal entry means that a failed part leaves no trace in the
        // journal.
        if (Fails) throw std::runtime_error("broken part");
        Journal.push_back("part " + Name());
    }
    bool Fails = false;
};

// Adds the second interface so that GetPostInitializers picks this part up, while a bare Part in
// the same list is passed over.
class LatePart : public Part, public IPostInitializeAfterHierarchyInitialized {
public:
    static void Describe(engine::Type<LatePart>&) {}
    void PostInitializeAfterHierarchyInitialized() override {}
};

// Has no IInitializeable, which makes it the wrong kind of component for an initialiser's list.
class Plain : public engine::Component {
public:
    static void Describe(engine::Type<Plain>&) {}
};

class Node : public ObjectInitializer {
public:
    static void Describe(engine::Type<Node>& type) { type.Base<ObjectInitializer>(); }
    // This is the node's own step, so its position in the journal shows when the node ran relative
    // to its parts and children.
    void DoInitialize() override { Journal.push_back("node " + Name()); }
};

} // namespace QV::Brel::Core::InitTest

// Registration stands at global scope with full names, which is why the namespace closes above and
// opens again below.
ENGINE_REGISTER(QV::Brel::Core::InitTest::Part)
ENGINE_REGISTER(QV::Brel::Core::InitTest::LatePart)
ENGINE_REGISTER(QV::Brel::Core::InitTest::Plain)
ENGINE_REGISTER(QV::Brel::Core::InitTest::Node)

namespace QV::Brel::Core::InitTest {
namespace {

struct Line {
    // The line keeps its own copy of the text, so tests can read it after the log callback has
    // returned.
    engine::LogLevel level;
    std::string text;
};

class ObjectInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        // The scene name matters: the missing-child error quotes it.
        engine::SceneManager::Create("Meadow", engine::LoadMode::Single);
        // The journal is a global and outlives each fixture, so entries from an earlier test must
        // go first.
        Journal.clear();
        // The callback holds this fixture's address. TearDown has to remove it, or later log
        // messages would write into a destroyed object.
        _listener = engine::Log::AddListener([this](const engine::LogMessage& m) {
            lines.push_back({m.level, std::string(m.text)});
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        engine::Log::SetEcho(false, true);
        // One test switches play mode off, and doing this here restores it even when that test
        // stops early.
        engine::Application::SetIsPlaying(true);
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Runtime::Reset();
    }
    static Node& MakeNode(const std::string& name) { return engine::Entity::Create(name).AddComponent<Node>(); }
    static Part& MakePart(const std::string& name) { return engine::Entity::Create(name).AddComponent<Part>(); }

    std::vector<Line> lines;

private:
    int _listener = 0;
};

TEST_F(ObjectInitializerTest, RunsComponentsThenChildSubTreesThenItselfDepthFirst) {
    Node& root = MakeNode("root");
    Node& left = MakeNode("left");
    Node& right = MakeNode("right");
    // The lists hold the tree; creating the entities alone links nothing. Both lists run in the
    // order given here.
    root.initializeableComponents = {&MakePart("a")};
    root.childInitializers = {&left, &right};
    left.initializeableComponents = {&MakePart("b")};
    right.initializeableComponents = {&MakePart("c")};

    // Trace: root's part a comes first, then the whole left branch (b, left), then the whole right
    // branch (c, right), and root last. A node can therefore count on its parts and children being
    // done when its own work starts.
    root.Initialize();

    EXPECT_EQ(Journal,
              (std::vector<std::string>{"part a", "part b", "node left", "part c", "node right", "node root"}));
    EXPECT_TRUE(root.Initialized());
    EXPECT_TRUE(left.Initialized());

    // No guard against a second call: every step runs again.
    Journal.clear();
    root.Initialize();
    // Three parts and three nodes make six entries again.
    EXPECT_EQ(Journal.size(), 6u);
}

TEST_F(ObjectInitializerTest, EmptyNodeRunsOnlyItsOwnWork) {
    Node& node = MakeNode("alone");
    EXPECT_FALSE(node.Initialized());
    node.Initialize();
    EXPECT_EQ(Journal, (std::vector<std::string>{"node alone"}));
    EXPECT_TRUE(node.Initialized());
    EXPECT_TRUE(lines.empty());
}

TEST_F(ObjectInitializerTest, MissingAndWrongKindComponentsAreLoggedAndSkipped) {
    Node& node = MakeNode("shelf");
    Part& gone = MakePart("gone");
    Plain& plain = engine::Entity::Create("lamp").AddComponent<Plain>();
    node.initializeableComponents = {&gone, &plain, &MakePart("kept")};
    // Destroyed after being listed, so the node holds a reference that was once good, not one that
    // was never set.
    engine::Runtime::DestroyImmediate(gone);

    node.Initialize();

    // Neither bad entry stops the loop: the part listed after them still runs, and so does the
    // node's own work.
    EXPECT_EQ(Journal, (std::vector<std::string>{"part kept", "node shelf"}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[0].text, "<color=teal>Brel<ObjectInitializer></color>: <color=red>Some objects in "
                             "initializeableComponents of shelf are missing reference!</color>");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The prefix and the ending are checked separately, leaving the text between them open.
    EXPECT_EQ(lines[1].text.rfind("<color=teal>Brel<ObjectInitializer></color>: <color=red>Entity shelf referenced "
                                  "component ",
                                  0),
              0u)
        << lines[1].text;
    EXPECT_NE(lines[1].text.find("Plain which is not initializeable.</color>"), std::string::npos) << lines[1].text;
}

TEST_F(ObjectInitializerTest, MissingChildIsAnEngineErrorInPlayAndEndsTheCallInTheEditor) {
    Node& root = MakeNode("root");
    Node& gone = MakeNode("gone");
    root.childInitializers = {&MakeNode("first"), &gone, &MakeNode("last")};
    // Destroying the entity takes its Node along, which leaves a dead reference between two live
    // children.
    engine::Runtime::DestroyImmediate(gone.GetEntity());

    engine::Application::SetIsPlaying(true);
    root.Initialize();
    // In play mode the gap costs one error line and the siblings on both sides still run. The
    // message lacks the coloured tag that GameLogger puts on its lines.
    EXPECT_EQ(Journal, (std::vector<std::string>{"node first", "node last", "node root"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[0].text, "root contains null childObject in scene Meadow");

    engine::Application::SetIsPlaying(false);
    Journal.clear();
    Node& fresh = MakeNode("fresh");
    // The empty reference comes first, so the child after it shows whether the walk went on.
    fresh.childInitializers = {engine::Ref<ObjectInitializer>(), &MakeNode("never")};
    // Outside play mode the same gap throws. The sibling and the node's own work are then skipped,
    // and the node stays uninitialised.
    EXPECT_THROW(fresh.Initialize(), engine::NullReferenceError);
    EXPECT_TRUE(Journal.empty());
    EXPECT_FALSE(fresh.Initialized());
}

TEST_F(ObjectInitializerTest, AFailingPartLeavesTheTreeUninitialisedAndReachesTheCaller) {
    Node& root = MakeNode("root");
    Node& child = MakeNode("child");
    Part& broken = MakePart("broken");
    broken.Fails = true;
    child.initializeableComponents = {&broken};
    root.childInitializers = {&child, &MakeNode("after")};

    // The exception passes through both nodes uncaught. Child's own work, the sibling "after" and
    // root's own work never run, so the journal stays empty and neither flag is set.
    EXPECT_THROW(root.Initialize(), std::runtime_error);
    EXPECT_TRUE(Journal.empty());
    EXPECT_FALSE(child.Initialized());
    EXPECT_FALSE(root.Initialized());
}

TEST_F(ObjectInitializerTest, PostInitializersComeNodeFirstThenChildrenDepthFirst) {
    Node& root = MakeNode("root");
    Node& child = MakeNode("child");
    Node& grandchild = MakeNode("grandchild");
    auto late = [](const std::string& name) -> LatePart& {
        return engine::Entity::Create(name).AddComponent<LatePart>();
    };
    LatePart& r1 = late("r1");
    LatePart& r2 = late("r2");
    LatePart& c1 = late("c1");
    LatePart& g1 = late("g1");
    root.initializeableComponents = {&r1, &MakePart("plain"), &r2};
    // The empty child is deliberate: this walk passes over it without a log line, whereas
    // Initialize reports one.
    root.childInitializers = {&child, engine::Ref<ObjectInitializer>()};
    child.initializeableComponents = {&c1};
    child.childInitializers = {&grandchild};
    grandchild.initializeableComponents = {&g1};

    std::vector<engine::Ref<IPostInitializeAfterHierarchyInitialized>> found;
    // Here a node's own parts come before those of its children, so root's r1 and r2 lead,
    // followed by c1 and g1. No Initialize call is needed first.
    root.GetPostInitializers(found);

    std::vector<std::string> names;
    for (auto& post : found)
        names.push_back(dynamic_cast<LatePart&>(*post).Name());
    EXPECT_EQ(names, (std::vector<std::string>{"r1", "r2", "c1", "g1"}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(ObjectInitializerTest, ContentNamesEntitiesAndTheListPicksTheirInitialisableComponent) {
    // Drops whatever is still mounted, so the template can come only from the fixture folder
    // mounted next.
    engine::Content::UnmountAll();
    engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/scene/kernel");
    engine::InstallContentLayer();
    engine::Entity& shelf = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/Shelf"));

    shelf.GetComponent<Node>()->Initialize();

    // The template's lists name entities, and the reference resolves to the initialisable
    // component on each. An entity carrying just a Plain has none, which gives the single error
    // checked below.
    EXPECT_EQ(Journal, (std::vector<std::string>{"part Board", "node Drawer", "node Tray", "node Shelf"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("Entity Shelf referenced component "), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("Plain which is not initializeable."), std::string::npos) << lines[0].text;
    // TearDown does not unmount content, so the test does it itself.
    engine::Content::UnmountAll();
}

TEST_F(ObjectInitializerTest, GameLoggerTagsEachLineAndColoursWarningsAndErrors) {
    GameLogger::Log("Tag", "hello");
    GameLogger::UserLog("Tag", "again");
    GameLogger::LogWarning("Tag", "careful");
    GameLogger::LogError("Tag", "broken");
    // Assertions that hold write nothing, with or without a message, so nine calls leave seven
    // lines.
    GameLogger::Assert("Tag", true);
    GameLogger::Assert("Tag", true, "never");
    GameLogger::Assert("Tag", false);
    GameLogger::Assert("Tag", false, "shelf is full");
    GameLogger::LogException(std::runtime_error("pipe burst"));

    // Line has no equality operator, so the lines are turned into pairs, which compare member by
    // member.
    std::vector<std::pair<engine::LogLevel, std::string>> seen;
    for (const Line& line : lines)
        seen.emplace_back(line.level, line.text);
    using L = engine::LogLevel;
    EXPECT_EQ(seen, (std::vector<std::pair<L, std::string>>{
                        {L::Debug, "<color=teal>Brel<Tag></color>: hello"},
                        {L::Debug, "<color=teal>Brel<Tag></color>: again"},
                        {L::Warning, "<color=teal>Brel<Tag></color>: <color=yellow>careful</color>"},
                        {L::Error, "<color=teal>Brel<Tag></color>: <color=red>broken</color>"},
                        {L::Error, "<color=teal>Brel<Tag></color>: <color=red>Assertion failed!</color>"},
                        {L::Error, "<color=teal>Brel<Tag></color>: <color=red>shelf is full</color>"},
                        {L::Error, "pipe burst"},
                    }));
    EXPECT_TRUE(GameLogger::IsTestModeEnabled());
}

} // namespace
} // namespace QV::Brel::Core::InitTest
