/*
 * Drives the house designer's screen as a player would and checks what is shown. Each fixture test
 * starts from the ui that EditUIFixture provides, acts through taps, Show or Open, lets frames or
 * time pass, and then reads sprites, active flags and positions. Expected positions come from
 * marker entities in the same hierarchy, such as PanelOn and PanelOff, so a layout change in
 * content needs no new numbers here. Inventory additions and the saved record feed the badges.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "house_designer/ui/EditUIFixture.h"
#include "house_designer/ui/ListController.h"

namespace QV::Brel::Kivo::HouseDesigner::test {
namespace {

TEST(HouseDesignerUISettingsTest, TheScreensShapeChoosesTheTemplate) {
    struct Case {
        float aspect;
        const char* path;
    };
    // The cases bracket the limits: 1.77 still gives the iPad template and 1.78 the iPhone one,
    // while 1.8 already counts as iPhoneX. Moving a limit past one of these neighbours fails here.
    for (const Case& c : {Case{4.0f / 3.0f, "HouseDesignerUI_iPad"}, Case{1.77f, "HouseDesignerUI_iPad"},
                          Case{1.78f, "HouseDesignerUI_iPhone"}, Case{1.8f, "HouseDesignerUI_iPhoneX"},
                          Case{20.0f / 9.0f, "HouseDesignerUI_iPhoneX"}})
        EXPECT_EQ(HouseDesignerUISettings::PathFor(c.aspect), c.path) << c.aspect;
}

class HouseDesignerUITest : public EditUIFixture {
protected:
    ListController& Panel() { return *ui->GetListController(); }
    engine::Vector3 PanelPlace() { return At("Safe/Dock/Panel").GetTransform().LocalPosition(); }
    engine::Vector3 Place(const char* path) { return At(path).GetTransform().LocalPosition(); }
    engine::Entity& Badge() { return At("Safe/EditButton/NewBadge"); }
};

TEST_F(HouseDesignerUITest, TheEditButtonAsksTheDesignerAndFollowsItsAnswer) {
    ui->ShowHouseDesignerButton(true);
    engine::Entity& button = At("Safe/EditButton");
    // Nobody listens: the tap does nothing.
    Tap(button);
    EXPECT_EQ(button.GetComponent<engine::Image>()->Sprite(), "art/home_ui/edit_button");

    bool on = false;
    // The ui doesn't flip the button itself: it hands the listener a callback and follows the
    // value passed back. Here the first tap is answered with true and the second with false.
    ui->OnToggleEditModeRequested.Add(ui, [&on](HouseDesignerUI::ToggleCompleted complete) {
        on = !on;
        complete(on);
    });
    Tap(button);
    Wait(0.2);
    EXPECT_EQ(button.GetComponent<engine::Image>()->Sprite(), "art/home_ui/done_button");
    EXPECT_EQ(button.GetTransform().LocalPosition(), Place("Safe/EditButtonOn"));
    Tap(button);
    Wait(0.2);
    EXPECT_EQ(button.GetComponent<engine::Image>()->Sprite(), "art/home_ui/edit_button");
    EXPECT_EQ(button.GetTransform().LocalPosition(), Place("Safe/EditButtonOff"));

    ui->ShowHouseDesignerButton(false);
    EXPECT_FALSE(button.ActiveSelf());
}

TEST_F(HouseDesignerUITest, TheNewBadgeShowsUntilEditModeOpensAndAgainWhenFurnitureArrives) {
    ui->ShowHouseDesignerButton(true);
    Frame();
    EXPECT_TRUE(Badge().ActiveSelf());
    Open();
    EXPECT_TRUE(Record().UserNotificationData.HasEverClickedHomeEditButton);
    EXPECT_FALSE(Badge().ActiveSelf());

    MyGame::Inventory::InventoryManager::Add("Furniture/TeaTable", 1, JX::Items::ItemCategory::Furniture, true);
    EXPECT_TRUE(Badge().ActiveSelf());
    // Opening again clears it, and the list shows the new piece first.
    Open();
    EXPECT_FALSE(Record().UserNotificationData.JustGotNewFurniture);
    EXPECT_FALSE(Badge().ActiveSelf());
    EXPECT_EQ(ListedIds().front(), "Furniture/TeaTable");
}

TEST_F(HouseDesignerUITest, ThePanelSlidesInWithEditModeAndTucksAwayWhileSomethingIsOverIt) {
    int changes = 0;
    Panel().OnIsOnScreenChanged.Add(ui, [&changes] { ++changes; });
    EXPECT_EQ(PanelPlace(), Place("Safe/Dock/PanelOff"));
    ui->Show(true);
    // The flag turns true only once the slide has ended, but hiding, further down, clears it at
    // once.
    EXPECT_FALSE(Panel().IsOnScreen);
    Wait(0.5);
    EXPECT_TRUE(Panel().IsOnScreen);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PanelPlace(), Place("Safe/Dock/PanelOn"));

    // The panel spans the bottom of the screen up to its top edge, 212 pixels up.
    const auto box = [](float x, float y) { return engine::Bounds{{x, y, 0.0f}, {30.0f, 30.0f, 0.0f}}; };
    EXPECT_TRUE(ui->IsScreenBoundsOverlappingFurnitureList(box(640.0f, 120.0f)));
    // The second triple of the box is its half size: 242 - 30 = 212 just touches the panel's edge
    // and still counts as overlap, while 243 - 30 = 213 clears it.
    EXPECT_TRUE(ui->IsScreenBoundsOverlappingFurnitureList(box(640.0f, 242.0f)));
    EXPECT_FALSE(ui->IsScreenBoundsOverlappingFurnitureList(box(640.0f, 243.0f)));
    EXPECT_FLOAT_EQ(ui->AboveFurnitureUIAnchorY(), 212.0f);

    Panel().SetListToState(ListState::ActiveButHide);
    Wait(0.5);
    EXPECT_EQ(PanelPlace(), Place("Safe/Dock/PanelTucked"));
    EXPECT_FALSE(At("Safe/Dock/Panel/Tab").GetComponent<engine::Toggle>()->IsOn());
    EXPECT_TRUE(Panel().IsOnScreen);
    // Its tab brings it back.
    Tap(At("Safe/Dock/Panel/Tab"));
    Wait(0.5);
    EXPECT_EQ(PanelPlace(), Place("Safe/Dock/PanelOn"));
    EXPECT_TRUE(At("Safe/Dock/Panel/Tab/Hide").GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(At("Safe/Dock/Panel/Tab/Show").GetComponent<engine::Image>()->Enabled());

    ui->Show(false);
    EXPECT_FALSE(Panel().IsOnScreen);
    Wait(0.5);
    EXPECT_EQ(PanelPlace(), Place("Safe/Dock/PanelOff"));
    // Tucking, returning and hiding raise the event twice more, though the flag goes from true to
    // false overall. A listener should read IsOnScreen and not assume that each call flips it.
    EXPECT_EQ(changes, 3);
}

TEST_F(HouseDesignerUITest, ChoosingACategoryMarksItSeen) {
    MyGame::Inventory::InventoryManager::Add("Furniture/TeaTable", 1, JX::Items::ItemCategory::Furniture, true);
    Open();
    engine::Entity& tab = At("Safe/Dock/Panel/Categories/Bar/Content/Table");
    // Opening the list clears the badge on the edit button, but the category keeps its own dot
    // until its tab is tapped.
    EXPECT_TRUE(tab.Find("Badge/Dot")->ActiveSelf());
    Tap(tab);
    EXPECT_EQ(HouseDesignerUI::CurrentCategory, "Table");
    EXPECT_FALSE(tab.Find("Badge/Dot")->ActiveSelf());
    EXPECT_EQ(ListedIds().front(), "Furniture/TeaTable");
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner::test
