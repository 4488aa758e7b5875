/*
 * Checks two small widgets from the fixture templates: SwitchBase, which turns a click into a
 * flipped state, an animation and a callback, and PanelManager, which ties a panel's active flag
 * to its toggle. No frames are stepped, so the effects seen are those that happen within the calls
 * themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Toggle.h"
#include "shell/pages/PanelManager.h"
#include "shell/pages/SwitchBase.h"
#include "support/SourceFolder.h"

namespace JX::Shell {
namespace {

class SwitchAndPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/shell");
        engine::InstallContentLayer();
        engine::SceneManager::Create("Home", engine::LoadMode::Single);
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    // Instantiates into the active scene, which keeps the entity; the caller only borrows the
    // reference.
    static engine::Entity& Make(const char* path) {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path));
    }
};

TEST_F(SwitchAndPanelTest, ASwitchStartsInItsEndPoseAndEachClickFlipsItFromTheStart) {
    engine::Entity& entity = Make("templates/Switch");
    SwitchBase& toggle = *entity.GetComponent<SwitchBase>();
    engine::Animator& animator = *entity.GetComponent<engine::Animator>();
    std::vector<bool> heard;
    toggle.Init([&](bool on) { heard.push_back(on); }, true);
    EXPECT_TRUE(heard.empty()) << "Init tells no one";
    EXPECT_TRUE(animator.IsInState(SwitchBase::SwitchOnState));
    // A normalized time of 1 is the end of the clip, so Init shows the finished pose without
    // playing the way to it.
    EXPECT_EQ(animator.NormalizedTime(), 1.0f);

    entity.GetComponent<engine::Button>()->Press();
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(animator.IsInState(SwitchBase::SwitchOffState));
    // The click starts the off animation at its beginning, and it stays at 0 because no frame has
    // run.
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);

    // A second Init replaces the listener instead of adding one.
    std::vector<bool> later;
    // Init also sets the state anew: starting from off, the press reports true, and the first
    // listener keeps its single entry.
    toggle.Init([&](bool on) { later.push_back(on); }, false);
    entity.GetComponent<engine::Button>()->Press();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(later, std::vector<bool>{true});
}

TEST_F(SwitchAndPanelTest, APanelShowsExactlyWhileItsToggleIsOn) {
    engine::Entity& tabs = Make("templates/Tabs");
    engine::Toggle& seedTab = *tabs.Find("SeedTab")->GetComponent<engine::Toggle>();
    engine::Toggle& toolTab = *tabs.Find("ToolTab")->GetComponent<engine::Toggle>();
    engine::Entity& seeds = *tabs.Find("Seeds");
    engine::Entity& tools = *tabs.Find("Tools");
    EXPECT_TRUE(seeds.ActiveSelf()) << "the first state is as the scene has it";

    toolTab.SetIsOn(true);
    EXPECT_TRUE(tools.ActiveSelf());
    // Turning the toggle on first makes the step to off a real change, whatever state the template
    // gave it.
    seedTab.SetIsOn(true);
    seedTab.SetIsOn(false);
    EXPECT_FALSE(seeds.ActiveSelf());

    int others = 0;
    // Added from outside the manager, to show that disabling it removes only its own listener.
    toolTab.OnValueChanged.Add(nullptr, [&](bool) { ++others; });
    tabs.GetComponent<PanelManager>()->SetEnabled(false);
    toolTab.SetIsOn(false);
    EXPECT_TRUE(tools.ActiveSelf()) << "a disabled manager lets the panels be";
    EXPECT_EQ(others, 1) << "other listeners of the toggle stay";
}

} // namespace
} // namespace JX::Shell
