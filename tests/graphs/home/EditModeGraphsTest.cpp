/*
 * Places the game's own templates into the fixture home and checks how their graphs respond to
 * edit mode, selection and taps. A test starts the home, adds the content it needs, toggles or
 * taps, and lets frames run so that animations settle before scales or active children are read.
 * The last test uses RecordingGraph instead, to see the events themselves.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "framework/kernel/CustomEventCenter.h"
#include "graph_bridge/proxies/HouseDesignerGraphCustomEventProxy.h"
#include "graph_bridge/proxies/RecordingGraph.h"
#include "house_designer/designer/HomeFixture.h"
#include "shell/mainui/MainUI.h"

namespace MyGame::Graphs::test {
namespace {

using engine::Entity;
using JX::FromBrel::VisualScripting::CustomEventCenter;
using QV::Brel::Core::VisualScripting::test::RecordingGraph;

/// The fixture home with the game's own graph content set into it.
class EditModeGraphsTest : public QV::Brel::Kivo::HouseDesigner::test::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        engine::InstallAudioAssets();
        RecordingGraph::Heard().clear();
    }
    void TearDown() override {
        RecordingGraph::Heard().clear();
        HomeFixture::TearDown();
    }
    // The loaded template is dereferenced at once, so the path has to exist. The copy gets no
    // parent.
    static Entity& Place(const char* path, engine::Vector3 at = {}) {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path), nullptr, at);
    }
    static float ShopButtonScale() {
        return JX::Shell::MainUI::Instance()->GetEntity().Find("ShopButton")->GetTransform().LocalScale().x;
    }
};

TEST_F(EditModeGraphsTest, TheMainButtonsGoAwayForEditModeAndComeBackAfter) {
    Start();
    // A centre that already existed would be found in place of the one in the template below, and
    // its graph would not be the one under test.
    ASSERT_FALSE(CustomEventCenter::HasInstance()) << "the home's own centre is the one that carries the graph";
    Place("templates/HouseDesigner/GlobalEvents");
    // The intro would show the buttons; the fixture home has none.
    JX::Shell::MainUI::Instance()->ToggleMainUIButtons(true, false);
    Frames(60);
    // Read once the buttons have settled, as the scale that hiding and showing are measured
    // against.
    const float shown = ShopButtonScale();
    ASSERT_FLOAT_EQ(shown, 1.0f);

    ToggleEditMode();
    Frames(60);
    EXPECT_LT(ShopButtonScale(), shown * 0.5f);

    ToggleEditMode();
    Frames(60);
    EXPECT_FLOAT_EQ(ShopButtonScale(), shown);
}

TEST_F(EditModeGraphsTest, AGlobalToggleWithoutADirectionLeavesTheMainButtons) {
    Start();
    Place("templates/HouseDesigner/GlobalEvents");
    JX::Shell::MainUI::Instance()->ToggleMainUIButtons(true, false);
    Frames(60);
    const float shown = ShopButtonScale();
    // Raised with no arguments, so the graph cannot tell whether edit mode is being entered or
    // left and must leave the scale as it was.
    CustomEventCenter::RaiseEvent("ToggleEditMode", &CustomEventCenter::Instance()->GetEntity());
    Frames(60);
    EXPECT_FLOAT_EQ(ShopButtonScale(), shown);
}

TEST_F(EditModeGraphsTest, APiecesFlipAndRemoveButtonsShowOnlyWhileItIsSelected) {
    Start();
    ToggleEditMode();
    for (const char* path : {"templates/Furniture/SideTable", "templates/Furniture/TeaCup"}) {
        Entity& piece = Place(path, {2.0f, -1.0f, 0.0f});
        // Lets the new piece and its graphs start before the buttons' resting state is checked.
        Frames(2);
        auto* selectable = piece.GetComponent<QV::Brel::Core::ISelectable>().Get();
        ASSERT_TRUE(selectable) << path;
        Entity& buttons = *piece.Find("EditButtons");
        EXPECT_FALSE(buttons.ActiveSelf()) << path;

        selectable->EnterSelectedMode();
        // The buttons are switched on at once, but their scale needs the frames below to grow to
        // 1.
        EXPECT_TRUE(buttons.ActiveSelf()) << path;
        Frames(30);
        EXPECT_FLOAT_EQ(buttons.GetTransform().LocalScale().x, 1.0f) << path << ": popped all the way";

        selectable->ExitSelectedMode();
        EXPECT_FALSE(buttons.ActiveSelf()) << path;
    }
}

// Follows one set through three taps: Off becomes Nature, the tap in edit mode leaves Nature, and
// the tap after edit mode moves on to Off.
TEST_F(EditModeGraphsTest, ATappedTelevisionChangesProgrammeOnlyOutsideEditMode) {
    Start();
    Entity& tv = Place("templates/Furniture/RetroTV", {2.0f, -1.0f, 0.0f});
    Frames(30);
    Entity& screen = *tv.Find("Flip/Screen");
    const engine::Vector3 glass = screen.Find("Off")->GetTransform().Position();
    // Pressing and releasing on the same pixel makes it a tap and not a drag, and the frames let
    // the graph change the screen.
    auto tap = [&] {
        Down(0, Pixel(glass));
        Up(0, Pixel(glass));
        Frames(10);
    };
    tap();
    EXPECT_TRUE(screen.Find("Nature")->ActiveSelf()) << "on, with the programme after the first";
    ToggleEditMode();
    Frames(30);
    tap();
    EXPECT_TRUE(screen.Find("Nature")->ActiveSelf()) << "in edit mode a tap is for the piece";
    ToggleEditMode();
    Frames(30);
    tap();
    EXPECT_TRUE(screen.Find("Off")->ActiveSelf());
    EXPECT_FALSE(screen.Find("Nature")->ActiveSelf());
}

TEST_F(EditModeGraphsTest, TheDesignerTellsEveryEditModeProxyInTheHome) {
    Start();
    // The lamp is a bare entity that the designer is never told about; its proxy alone has to
    // bring it the events, one for each toggle.
    Entity& lamp = Entity::Create("Lamp");
    RecordingGraph::Attach(lamp);
    lamp.AddComponent<QV::Brel::Core::VisualScripting::HouseDesignerGraphCustomEventProxy>();
    ToggleEditMode();
    Frames(2);
    ToggleEditMode();
    Frames(2);
    EXPECT_EQ(RecordingGraph::Names(), (std::vector<std::string>{"Lamp:OnEnterEditMode", "Lamp:OnExitEditMode"}));
}

} // namespace
} // namespace MyGame::Graphs::test
