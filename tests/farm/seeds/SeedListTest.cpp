#include "engine/core/Scene.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farm/inventory/InventoryCountHelper.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/land/PlantConstants.h"
#include "farm/land/PlantState.h"
#include "farm/scene/FarmManager.h"
#include "farm/seeds/DraggableSticker.h"
#include "farm/seeds/FarmToolsFixture.h"
#include "farm/seeds/UISeedButton.h"
#include "farm/seeds/UISeedList.h"
#include "farm/seeds/UISeedRemoveConfirmPopOut.h"
#include "farm/seeds/UISeedStickerHandler.h"
#include "framework/kernel/CustomEventCenter.h"
#include "shell/buttons/UIButtonBarList.h"
#include "shell/guide/tutorial/GuideManager.h"

namespace MyGame::Farm::test {
namespace {

using MyGame::Inventory::InventoryManager;

class SeedListTest : public FarmToolsFixture {
protected:
    void SetUp() override {
        FarmToolsFixture::SetUp();
        for (const char* plant : {"BeanSprout", "BeanSprout", "Lettuce"})
            InventoryManager::AddSeed(plant, true);
        // Past the guide's first sowing, so the bin and the zoomer take part.
        JX::Shell::GuideManager::TryMarkGuideComplete(JX::Shell::GuideMessage::S02_SeedGuide);
        root = &Place("templates/Farm/UI/SeedList");
        list = root->GetComponent<UISeedList>().Get();
        list->Init();
        list->UpdateUI(PlantState::WaitingForSeed);
        Frame();
        sticker = engine::SceneManager::FindFirst<UISeedStickerHandler>(true).Get();
    }

    auto& Seeds() { return Record().UserInventoryPackData.SeedData; }
    engine::Entity& Slot(int index) {
        return root->Find("Tray/Slots")->GetComponent<JX::Shell::UIButtonBarList>()->Buttons()[index]->GetEntity();
    }
    float IconAlpha(int index) { return Slot(index).Find("Icon")->GetComponent<engine::Image>()->GetColor().a; }
    // Holds a finger on a slot long enough to lift its seed.
    void Lift(int finger, int index) {
        Down(finger, Centre(Slot(index)));
        Wait(0.25);
    }

    engine::Entity* root = nullptr;
    UISeedList* list = nullptr;
    UISeedStickerHandler* sticker = nullptr;
};

TEST_F(SeedListTest, TheBagShowsEverySeedInItsOwnSlotAndLeavesTheRestEmpty) {
    const auto& buttons = root->Find("Tray/Slots")->GetComponent<JX::Shell::UIButtonBarList>()->Buttons();
    ASSERT_EQ(buttons.size(), 21u);
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(i);
        const bool filled = i < 3;
        EXPECT_EQ(buttons[i]->Interactable, filled);
        EXPECT_EQ(buttons[i]->GetEntity().Name(), filled ? Seeds()[i].Guid : "");
        EXPECT_FLOAT_EQ(IconAlpha(i), filled ? 1.0f : 0.0f);
    }
    EXPECT_EQ(Slot(2).Find("Icon")->GetComponent<engine::Image>()->Sprite(), "art/plants/lettuce/seed_bag");

    list->UpdateUI(PlantState::WaitingForWater);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(list->IsOn());
}

TEST_F(SeedListTest, OnlyAHeldFingerLiftsASeedAndOtherFingersChangeNothing) {
    // A short tap lifts nothing.
    Down(1, Centre(Slot(0)));
    Wait(0.1);
    Up(1, Centre(Slot(0)));
    Wait(0.3);
    EXPECT_FALSE(list->IsDraggingSeed());
    EXPECT_FALSE(sticker->GetEntity().ActiveSelf());

    // A hold without moving lifts the seed under the finger.
    Lift(1, 0);
    ASSERT_TRUE(list->IsDraggingSeed());
    EXPECT_TRUE(sticker->GetEntity().ActiveSelf());
    EXPECT_EQ(sticker->CurrentSeedGuid(), Seeds()[0].Guid);
    EXPECT_FLOAT_EQ(IconAlpha(0), 0.0f) << "the slot looks empty while its seed is out";
    const engine::Vector3 at = sticker->Sticker()->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f + (Centre(Slot(0)).x - 640.0f) / 40.0f, 0.05f);

    // A second finger neither lifts another seed nor drops this one.
    Lift(2, 1);
    Up(2, Centre(Slot(1)));
    EXPECT_TRUE(list->IsDraggingSeed());
    EXPECT_EQ(list->TouchID(), 1);
    EXPECT_EQ(sticker->CurrentSeedGuid(), Seeds()[0].Guid);

    // Let go over nothing: the seed goes back to its slot.
    MoveTo(1, Centre(Slot(0)), Pixels({-8.0f, 6.0f}));
    Up(1, Pixels({-8.0f, 6.0f}));
    EXPECT_FALSE(list->IsDraggingSeed());
    EXPECT_FALSE(sticker->GetEntity().ActiveSelf());
    EXPECT_FLOAT_EQ(IconAlpha(0), 1.0f);
    EXPECT_EQ(Seeds().size(), 3u);
    EXPECT_TRUE(heard.empty());
}

// The plot's graph sows on "SeedEvent" and the sowing takes the seed out of the bag, which rebuilds the bar while
// the released button's own event runs.
TEST_F(SeedListTest, ASeedDroppedOnThePlotIsSownAndTheBagRebuildsUnderTheFinger) {
    Land({0.0f, -2.0f}, {4.0f, 4.0f}, [](const Heard& event) {
        if (event.Name == PlantConstants::SeedEvent)
            MyGame::Inventory::InventoryCountHelper::MarkSeedAsConsumed(event.Arguments.at(0).Get<std::string>());
    });
    const std::string sown = Seeds()[1].Guid;
    Lift(1, 1);
    MoveTo(1, Centre(Slot(1)), Pixels({0.0f, -2.0f}));
    Up(1, Pixels({0.0f, -2.0f}));
    Frame();

    ASSERT_EQ(HeardCount(PlantConstants::SeedEvent), 1);
    EXPECT_EQ(heard[0].Arguments.at(0).Get<std::string>(), sown);
    ASSERT_EQ(Seeds().size(), 2u);
    EXPECT_NE(Seeds()[0].Guid, sown);
    EXPECT_NE(Seeds()[1].Guid, sown);
    EXPECT_EQ(Slot(1).Name(), Seeds()[1].Guid) << "the bag closed up";
    EXPECT_FLOAT_EQ(IconAlpha(1), 1.0f);
    EXPECT_TRUE(sticker->CurrentSeedGuid().empty());
    EXPECT_FALSE(sticker->GetEntity().ActiveSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SeedListTest, TheZoomerShowsThePlantAndWinsOverThePlotBelowIt) {
    engine::Entity& zoomer = *root->Find("Zoomer");
    const engine::Vector2 over = Centre(zoomer);
    // A plot under the zoomer as well: the card shows and nothing is sown.
    Land({(over.x - 640.0f) / 40.0f, (over.y - 360.0f) / 40.0f}, {3.0f, 3.0f});
    Lift(1, 2);
    MoveTo(1, Centre(Slot(2)), over);
    EXPECT_TRUE(root->Find("PlantInfo")->ActiveSelf());
    EXPECT_TRUE(zoomer.Find("Glow")->ActiveSelf());
    Up(1, over);
    EXPECT_FALSE(root->Find("PlantInfo")->ActiveSelf());
    EXPECT_FALSE(zoomer.Find("Glow")->ActiveSelf());
    EXPECT_EQ(HeardCount(PlantConstants::SeedEvent), 0);
    EXPECT_EQ(Seeds().size(), 3u);
}

TEST_F(SeedListTest, ASeedDroppedOnTheBinGoesOnlyWhenThePlayerConfirms) {
    engine::Ref<UISeedRemoveConfirmPopOut> popOut;
    const engine::Vector2 bin = Centre(*root->Find("TrashBin"));
    const std::string first = Seeds()[0].Guid;

    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        Lift(1, 0);
        MoveTo(1, Centre(Slot(0)), bin);
        Up(1, bin);
        Wait(0.5);
        // Made from its template on first use.
        popOut = UISeedRemoveConfirmPopOut::Instance();
        ASSERT_TRUE(popOut);
        ASSERT_TRUE(popOut->IsWaiting());
        EXPECT_EQ(Seeds().size(), 3u) << "nothing goes before the answer";
        engine::Entity& answer = *popOut->GetEntity().Find(confirm ? "Panel/Confirm" : "Panel/Cancel");
        Down(3, Centre(answer));
        Up(3, Centre(answer));
        Wait(0.3);
        EXPECT_FALSE(popOut->IsWaiting());
        EXPECT_TRUE(sticker->CurrentSeedGuid().empty());
    }
    ASSERT_EQ(Seeds().size(), 2u);
    EXPECT_NE(Seeds()[0].Guid, first);
    EXPECT_EQ(Slot(2).Name(), "");
}

TEST_F(SeedListTest, TheEndOfTheFocusPutsTheBagAndALiftedSeedAway) {
    Lift(1, 0);
    ASSERT_TRUE(sticker->GetEntity().ActiveSelf());
    engine::Entity& farm = engine::Entity::Create("FarmManager");
    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent(FarmManager::StopFocusOnPlant, &farm);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(sticker->GetEntity().ActiveSelf());
    Up(1, Centre(Slot(0)));
    EXPECT_EQ(Seeds().size(), 3u);

    // Shown again for the next empty plot, it still hears the next end.
    list->UpdateUI(PlantState::WaitingForSeed);
    EXPECT_TRUE(root->ActiveSelf());
    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent(FarmManager::StopFocusOnPlant, &farm);
    EXPECT_FALSE(root->ActiveSelf());
}

// The focus may move on to the next empty plot while a seed is held. The bag shows again for it and its slots are
// made anew, the one under the finger too: the seed goes back to the bag at once, or it would stay lifted with the
// catcher down (the farm below would hear the finger and find it) and no release would ever put it away.
TEST_F(SeedListTest, ShownAgainWhileASeedIsHeldTheBagTakesTheSeedBack) {
    const engine::Image& catcher = *root->Find("Catcher")->GetComponent<engine::Image>();
    Lift(1, 0);
    ASSERT_TRUE(catcher.RaycastTarget());
    list->UpdateUI(PlantState::WaitingForSeed);
    EXPECT_FALSE(list->IsDraggingSeed());
    EXPECT_FALSE(sticker->GetEntity().ActiveSelf());
    EXPECT_FALSE(catcher.RaycastTarget());
    Up(1, Centre(Slot(0)));
    EXPECT_EQ(Seeds().size(), 3u);

    Lift(2, 1);
    EXPECT_TRUE(list->IsDraggingSeed()) << "the bag lifts the next seed";
    Up(2, Centre(Slot(1)));
}

TEST_F(SeedListTest, BeforeTheFirstSowingTheBinAndZoomerAreAwayAndNeverCount) {
    Record().FinishedGuideData = {};
    // The guide's line that comes with the bag.
    Place("templates/guide/DialogLayer");
    list->UpdateUI(PlantState::WaitingForSeed);
    Frame();
    EXPECT_FALSE(root->Find("TrashBin")->ActiveSelf());
    EXPECT_FALSE(root->Find("Zoomer")->ActiveSelf());
    Lift(1, 0);
    MoveTo(1, Centre(Slot(0)), Centre(*root->Find("TrashBin")));
    EXPECT_FALSE(sticker->IsOverlappingTrashBin());
    EXPECT_FALSE(sticker->IsOverlappingZoomer());
}

} // namespace
} // namespace MyGame::Farm::test
