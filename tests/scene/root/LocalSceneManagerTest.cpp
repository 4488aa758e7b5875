/*
 * Checks the scene root's stack of UI states, its designer requests, its callback list, its active
 * items and its save guard. The static entries look the root up in the scene, so a root must exist
 * before they are called; one test shows what they do without it. The root's actions are seen
 * through recorders: the fixture's list of button calls, a shared list of callback names, an
 * item's counter and captured log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "support/LogLines.h"

namespace QV::Brel::Core {
namespace {

using UIState = LocalSceneManager::UIState;

using ::test::LogLines;

/// A scene object that waits for the scene to be ready.
class Waiter : public engine::Component {
public:
    static void Describe(engine::Type<Waiter>&) {}
    void OnReady() { Order().push_back(Name()); }
    // The list is one static for the whole process, so names from an earlier test stay in it; a
    // test that compares it must clear it first.
    static std::vector<std::string>& Order() {
        static std::vector<std::string> order;
        return order;
    }
};

/// An item that counts how often the scene hands it a drag plane.
class CountingItem : public ItemDraggable {
public:
    static void Describe(engine::Type<CountingItem>& type) { type.Base<ItemDraggable>(); }
    void SetDragPlane(engine::Ref<QVCommon::QVPlane> plane) override {
        ++Planes;
        ItemDraggable::SetDragPlane(plane);
    }
    int Planes = 0;
};

class LocalSceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, false);
        SceneRootServices::Current() = {};
        SceneRootServices::Current().HasHouseDesignerUI = [] { return true; };
        // The callback captures this fixture, which is destroyed after each test, so TearDown has
        // to empty the services or a later call would write into a dead object.
        SceneRootServices::Current().ShowHouseDesignerButton = [this](bool show) { Button.push_back(show); };
    }
    void TearDown() override {
        SceneRootServices::Current() = {};
        engine::Log::SetEcho(false, true);
        engine::Runtime::Reset();
    }
    static LocalSceneManager& MakeRoot() { return engine::Entity::Create("Root").AddComponent<LocalSceneManager>(); }

    std::vector<bool> Button;
};

TEST_F(LocalSceneManagerTest, TheUIStackUpdatesTheDesignerButtonOnlyOnChange) {
    LocalSceneManager& root = MakeRoot();
    root.UI_Initialize();
    root.UI_SetState(UIState::Normal);
    root.UI_SetState(UIState::Normal);
    EXPECT_EQ(Button, (std::vector<bool>{true})) << "setting the top state again changes nothing";

    root.UI_PushState(UIState::CharacterCreator);
    EXPECT_EQ(Button, (std::vector<bool>{true, false}));
    // The first pop uncovers Normal, so the button gets true again; the second leaves None, which
    // makes no call, so the list ends at three entries.
    root.UI_PopState();
    root.UI_PopState();
    EXPECT_EQ(std::vector<UIState>(root.UIStates().begin(), root.UIStates().end()),
              (std::vector<UIState>{UIState::None}))
        << "an emptied stack holds None";
    EXPECT_EQ(Button, (std::vector<bool>{true, false, true})) << "None leaves the button as it was";
}

TEST_F(LocalSceneManagerTest, DesignerRequestsAreAnsweredAroundTheStateChange) {
    LocalSceneManager& root = MakeRoot();
    root.UI_Initialize();
    std::vector<std::string> order;
    auto complete = [&](bool accepted) {
        // Records the state at the moment of the answer, which is what tells the two orders apart:
        // 2 is on top while editing, so leaving would record another number if the stack changed
        // before the answer.
        order.push_back(std::string("complete ") + (accepted ? "yes" : "no") + " in " +
                        std::to_string(static_cast<int>(root.UIStates().back())));
    };
    root.HouseDesigner_RequestToggleEditMode(true, complete);
    root.HouseDesigner_RequestToggleEditMode(false, complete);
    EXPECT_EQ(order, (std::vector<std::string>{"complete yes in 2", "complete yes in 2"}))
        << "entering completes after the state, leaving before it";
    EXPECT_EQ(root.UIStates().back(), UIState::Normal);
}

TEST_F(LocalSceneManagerTest, WithoutARootTheStaticEntriesOnlyWarn) {
    LogLines log;
    Waiter& waiter = engine::Entity::Create("Waiter").AddComponent<Waiter>();
    LocalSceneManager::StaticOnSceneInitializedAdd(&waiter, &Waiter::OnReady);
    EXPECT_EQ(LocalSceneManager::Instance(), nullptr);
    // One warning comes from the add and one from Instance; the total below shows that nothing
    // else was logged.
    EXPECT_EQ(log.Count("No LocalSceneManager found in scene"), 2) << "each call warns";
    EXPECT_EQ(log.Lines.size(), 2u);
}

TEST_F(LocalSceneManagerTest, TheRootIsFoundAndRunsItsCallbacksByOrder) {
    LocalSceneManager& root = MakeRoot();
    EXPECT_EQ(LocalSceneManager::Instance(), &root);
    Waiter::Order().clear();
    Waiter& last = engine::Entity::Create("last").AddComponent<Waiter>();
    Waiter& plain = engine::Entity::Create("plain").AddComponent<Waiter>();
    Waiter& gone = engine::Entity::Create("gone").AddComponent<Waiter>();
    using Mark = JX::FromBrel::Utils::SortedActionAttribute;
    // Registered first but marked Last, so running in order of registration would give last before
    // plain.
    LocalSceneManager::StaticOnSceneInitializedAdd(&last, &Waiter::OnReady, Mark(Mark::Group::Last));
    LocalSceneManager::StaticOnSceneInitializedAdd(&plain, &Waiter::OnReady);
    LocalSceneManager::StaticOnSceneInitializedAdd(&gone, &Waiter::OnReady);
    LocalSceneManager::StaticOnSceneInitializedRemove(&gone, &Waiter::OnReady);
    LocalSceneManager::StaticSceneInitializedList()->Invoke();
    EXPECT_EQ(Waiter::Order(), (std::vector<std::string>{"plain", "last"}));
}

TEST_F(LocalSceneManagerTest, AnItemActivatedTwiceIsSetUpOnceAndLeavesWhenDeactivated) {
    LocalSceneManager& root = MakeRoot();
    engine::Entity& entity = engine::Entity::Create("Spoon");
    entity.SetActive(false);
    CountingItem& item = entity.AddComponent<CountingItem>();
    // Both notices are sent by hand. The second must neither hand out another plane nor add
    // another entry for the same item.
    LocalSceneManager::StaticNotifyItemActivated(item);
    LocalSceneManager::StaticNotifyItemActivated(item);
    EXPECT_EQ(item.Planes, 1);
    EXPECT_EQ(root.ActiveItems().size(), 1u);
    LocalSceneManager::StaticNotifyItemDeactivated(item);
    EXPECT_TRUE(root.ActiveItems().empty());
}

TEST_F(LocalSceneManagerTest, ASaveBeforeTheSceneInitialisedDoesNothing) {
    LocalSceneManager& root = MakeRoot();
    int preparing = 0;
    // The root was made but never initialised here, so the save must return before this callback
    // is raised, and without a log line.
    root.OnScenePreparingSave.Add(nullptr, [&] { ++preparing; });
    LogLines log;
    root.SaveSceneData();
    EXPECT_EQ(preparing, 0);
    EXPECT_TRUE(log.Lines.empty());
}

} // namespace
} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::Waiter)
ENGINE_REGISTER(QV::Brel::Core::CountingItem)
