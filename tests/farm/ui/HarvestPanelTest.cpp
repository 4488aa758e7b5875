#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "farm/collection/CollectionManager.h"
#include "farm/ui/FarmUIFixture.h"
#include "farm/ui/UIHarvestInfo.h"
#include "shell/audio/GameSounds.h"
#include "shell/locale/LocalizeTextValueHelper.h"

namespace MyGame::Farm::test {
namespace {

using JX::Shell::GuideManager;
using JX::Shell::GuideMessage;

class HarvestPanelTest : public FarmUIFixture {
protected:
    UIHarvestInfo& Panel() { return Get<UIHarvestInfo>("SafeArea/Harvest"); }
    std::string Value(const char* row) {
        return Get<JX::Shell::LocalizeTextValueHelper>(std::string("SafeArea/Harvest/PopOut/Panel/Rows/") + row +
                                                       "/Value")
            .Value();
    }
    // Opens the panel as the harvest button and the plot's graph would.
    void OpenPanel() {
        Plot().ChangeToHarvestingState();
        ShowIn(PlantState::ConfirmHarvest);
    }
    void StampAt(engine::Vector2 pixel) {
        engine::PointerEventData pointer;
        pointer.position = pixel;
        Panel().OnBeginDragTriggerHandler(pointer);
        Panel().OnDragHandler(pointer);
        Panel().OnEndDragTriggerHandler(pointer);
    }
};

// An S harvest of Carrots (60 coins each, 3 or 4 of them): opening the panel pays count times price once, before
// any stamp, fills the collection and empties the saved list; the plot is still the one shown.
TEST_F(HarvestPanelTest, OpeningThePanelPaysTheHarvestOnce) {
    Sow("Carrot", true, 0.7f, 0.9f);
    Select();
    int before = Record().Coins;
    OpenPanel();

    const int count = std::stoi(Value("Count"));
    EXPECT_TRUE(count == 3 || count == 4) << count;
    EXPECT_EQ(Value("Grade"), "S");
    EXPECT_EQ(Value("Price"), "60");
    EXPECT_EQ(Value("Total"), std::to_string(count * 60));
    EXPECT_EQ(Record().Coins, before + count * 60);
    EXPECT_FALSE(Plot().HasPlant());
    EXPECT_TRUE(CollectionManager::Instance().HasCollection("Carrot"));
    EXPECT_TRUE(Panel().IsGoldenQuality());
    EXPECT_EQ(Panel().StarsCount(), 3);

    // The graph reports the state again, or the player refocuses the plot: nothing more is paid or drawn.
    for (int repeat = 0; repeat < 2; ++repeat) {
        ShowIn(PlantState::ConfirmHarvest);
        EXPECT_EQ(Record().Coins, before + count * 60);
        EXPECT_EQ(Value("Total"), std::to_string(count * 60));
        EXPECT_EQ(CollectionManager::Instance().GetCollection("Carrot")->CollectedTimes, 1);
    }
    EXPECT_TRUE(Find("SafeArea/Harvest/PopOut/Panel").ActiveInHierarchy());
}

// Health exactly 0.8 is an S harvest with the normal stamp; above it the golden one.
TEST_F(HarvestPanelTest, OnlyHealthAboveFourFifthsStampsGolden) {
    struct Case {
        float health;
        bool golden;
        const char* grade;
        const char* button;
    };
    for (Case c :
         {Case{0.8f, false, "S", "art/farm_ui/stamp_button"}, Case{0.81f, true, "S", "art/farm_ui/stamp_button_golden"},
          Case{0.5f, false, "B", "art/farm_ui/stamp_button"}}) {
        SCOPED_TRACE(c.health);
        Sow("Carrot", true, 0.7f, c.health);
        Select();
        OpenPanel();
        EXPECT_EQ(Panel().IsGoldenQuality(), c.golden);
        EXPECT_EQ(Value("Grade"), c.grade);
        EXPECT_EQ(Get<engine::Image>("SafeArea/Harvest/PopOut/Stamp/Button").Sprite(), c.button);
        Plot().FinishHarvestAndChangeToEmptyState();
    }
}

// The reveal shows the four values one by one and then the stamp; a stamp released anywhere plays out, empties the
// plot it harvested and ends the focus, and the first harvest after the watering lesson starts the clover clock.
TEST_F(HarvestPanelTest, TheStampFinishesThePlotItHarvested) {
    FinishGuides({GuideMessage::S31_HowToWater, GuideMessage::S32_WaterDoneAndLetsStartNextStep});
    Sow("Carrot", true, 0.7f, 0.5f);
    Select();
    OpenPanel();
    engine::Entity& total = Find("SafeArea/Harvest/PopOut/Panel/Rows/Total/Value");
    engine::Entity& stamp = Find("SafeArea/Harvest/PopOut/Stamp/Button");
    EXPECT_FALSE(total.ActiveSelf());
    EXPECT_FALSE(stamp.ActiveSelf());
    Frames(60, 1.0 / 30.0);
    EXPECT_TRUE(total.ActiveSelf());
    EXPECT_TRUE(stamp.ActiveSelf());

    // Released far outside the panel; a second release during the stamp-down is ignored.
    StampAt({2.0f, 2.0f});
    EXPECT_TRUE(Panel().IsPlayingStampDown());
    StampAt({2.0f, 2.0f});
    Frames(120, 1.0 / 30.0);
    EXPECT_FALSE(Panel().IsPlayingStampDown());
    EXPECT_EQ(Plot().CurrentState, PlantState::WaitingForSeed);
    EXPECT_EQ(Manager().SelectedPlantLand(), nullptr) << "the focus ended";
    // The zoom's own sounds are the farm scene's business.
    for (const std::string& error : errors)
        EXPECT_NE(error.find("Sound Zoom"), std::string::npos) << error;
    EXPECT_TRUE(GuideManager::HasCompleteGuide(GuideMessage::S41_AfterHarvests));
    EXPECT_EQ(Record().UserCloverData.LastGenerateCloverTime, "2026-03-04 05:06:07");
}

// Before the watering lesson is over, a harvest neither shows the clover lesson nor starts the clover clock.
TEST_F(HarvestPanelTest, AnEarlyHarvestLeavesTheCloverClockAlone) {
    Sow("Carrot", true, 0.7f, 0.5f);
    Select();
    OpenPanel();
    StampAt({2.0f, 2.0f});
    Frames(200, 1.0 / 30.0);
    EXPECT_FALSE(GuideManager::HasCompleteGuide(GuideMessage::S41_AfterHarvests));
    EXPECT_TRUE(Record().UserCloverData.LastGenerateCloverTime.empty());
}

TEST(HarvestPanelCoins, FlyingCoinsGrowWithThePayout) {
    using JX::Shell::UISound;
    struct Case {
        int coins, flying;
        UISound sound;
    };
    for (Case c :
         {Case{0, 5, UISound::UI_Plant_Harvest_FlyingCoin_S}, Case{5, 5, UISound::UI_Plant_Harvest_FlyingCoin_S},
          Case{30, 10, UISound::UI_Plant_Harvest_FlyingCoin_S}, Case{100, 26, UISound::UI_Plant_Harvest_FlyingCoin_M},
          Case{120, 31, UISound::UI_Plant_Harvest_FlyingCoin_L},
          Case{1000, 50, UISound::UI_Plant_Harvest_FlyingCoin_L}}) {
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(UIHarvestInfo::FlyingCoinCount(c.coins), c.flying);
        EXPECT_EQ(UIHarvestInfo::FlyingCoinSound(c.flying), static_cast<int>(c.sound));
    }
}

} // namespace
} // namespace MyGame::Farm::test
