#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/collection/CollectionManager.h"
#include "farm/plants/PlantConfig.h"
#include "farm/scene/FarmMsgCenter.h"
#include "farm/shop/PlantInfoView.h"
#include "farm/ui/FarmUIFixture.h"
#include "farm/ui/UICoolDownDisplay.h"
#include "farm/ui/UIHealthDashboard.h"
#include "farm/ui/UIHumidDashboard.h"
#include "farm/ui/UIOverWhelmedWarningPanel.h"
#include "farm/ui/UIPlantProgressBar.h"

namespace MyGame::Farm::test {
namespace {

using JX::Shell::GuideManager;
using JX::Shell::GuideMessage;

class PlantReadOutsTest : public FarmUIFixture {
protected:
    void SetUp() override {
        FarmUIFixture::SetUp();
        // A plant of our own: two hours to grow, drying 0.002 a second.
        PlantConfig config;
        config.PlantName = "TestPlant";
        config.SetPlantGrowTimeSpan(engine::TimeSpan::FromSeconds(2 * 3600));
        config.WaterHumidDecreasePerSec = 0.002f;
        config.SellingUnitPrice = 10;
        PlantLut::Instance().MutablePlants()["TestPlant"] = config;
        PlantConfig slow = config;
        slow.PlantName = "SlowPlant";
        slow.SetPlantGrowTimeSpan(engine::TimeSpan::FromSeconds(30 * 3600));
        slow.WaterHumidDecreasePerSec = 0.0001f;
        PlantLut::Instance().MutablePlants()["SlowPlant"] = slow;
    }
    static engine::Entity& Place(const std::string& path) {
        engine::Entity& canvas =
            engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
        canvas.AddComponent<engine::Canvas>();
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path), &canvas);
    }
    std::string Text(const std::string& path) { return Get<engine::Text>(path).Value(); }
    std::string TimeLeft() { return Text("SafeArea/PlantInfo/Card/Time/Value"); }
    std::string Name() { return Text("SafeArea/PlantInfo/Card/Name"); }
};

// Until the plant is in the collection the card keeps it a mystery; the time shows the whole grow time until the
// first water and then counts down, in hours past 24 too.
TEST_F(PlantReadOutsTest, TheCardShowsTimeLeftAndKeepsUncollectedPlantsAMystery) {
    FinishGuides({GuideMessage::S31_HowToWater});
    Sow("TestPlant", false, 0.0f, 0.0f);
    Select();
    ShowIn(PlantState::WaitingForWater);
    SetClock(600.0);
    Frames(2);
    EXPECT_EQ(Name(), "? ? ?");
    EXPECT_EQ(Get<engine::Image>("SafeArea/PlantInfo/Card/Picture/Image").Sprite(), "art/farm_ui/plant_unknown");
    EXPECT_EQ(TimeLeft(), "02:00:00") << "no water, no countdown";

    Plot().MartWateredAndStartGrowing();
    ShowIn(PlantState::PlantGrowing);
    SetClock(600.0 + 1800.0);
    Frames(2);
    EXPECT_EQ(TimeLeft(), "01:30:00");
    EXPECT_EQ(Name(), "? ? ?") << "still not collected";

    Plot().FinishHarvestAndChangeToEmptyState();
    Record().UserPlantData.PlantsData.clear();
    Sow("SlowPlant", true, 0.5f, 0.5f);
    Plot().MartWateredAndStartGrowing();
    ShowIn(PlantState::PlantGrowing);
    Frames(2);
    EXPECT_EQ(TimeLeft(), "30:00:00");
}

// The watering lesson gates the card: while it is unfinished a plant waiting for water shows the lesson instead,
// and the first growing plant marks it done.
TEST_F(PlantReadOutsTest, TheCardWaitsForTheWateringLesson) {
    engine::Entity& card = Find("SafeArea/PlantInfo");
    Sow("TestPlant", false, 0.0f, 0.0f);
    Select();
    ShowIn(PlantState::WaitingForWater);
    EXPECT_FALSE(card.ActiveSelf());
    ShowIn(PlantState::PlantGrowing);
    EXPECT_TRUE(card.ActiveSelf());
    EXPECT_TRUE(GuideManager::HasCompleteGuide(GuideMessage::S31_HowToWater));
    ShowIn(PlantState::ReadyToHarvest);
    EXPECT_TRUE(card.ActiveSelf());
    for (PlantState state : {PlantState::WaitingForSeed, PlantState::ConfirmHarvest}) {
        ShowIn(state);
        EXPECT_FALSE(card.ActiveSelf());
    }
}

// A plant that ripened while the player was away is seen first when ripe: its growth bar shows full at once,
// since no later frame moves a ripe plant's bar.
TEST_F(PlantReadOutsTest, ARipePlantShowsAFullGrowthBar) {
    FinishGuides({GuideMessage::S31_HowToWater});
    Sow("TestPlant", true, 0.5f, 0.5f);
    Plot().MartWateredAndStartGrowing();
    SetClock(3 * 3600.0);
    Select();
    ShowIn(PlantState::ReadyToHarvest);
    Frames(2);
    EXPECT_FLOAT_EQ(Get<UIPlantProgressBar>("SafeArea/PlantInfo/Card/Growth/Track/Fill").Progress, 1.0f);
}

TEST(PlantProgressBar, RisesSmoothlyAndDropsAtOnce) {
    engine::Runtime::Reset();
    UIPlantProgressBar& bar = engine::Entity::Create("Bar").AddComponent<UIPlantProgressBar>();
    bar.UpdateVisual(1.0f, false);
    EXPECT_FLOAT_EQ(bar.Progress, 0.01f) << "1 % of the gap a call";
    bar.UpdateVisual(1.0f, false);
    EXPECT_FLOAT_EQ(bar.Progress, 0.01f + 0.99f * 0.01f);
    bar.UpdateVisual(0.0f, false);
    EXPECT_FLOAT_EQ(bar.Progress, 0.0f) << "a new sowing drops it at once";
    bar.UpdateVisual(0.7f, true);
    EXPECT_FLOAT_EQ(bar.Progress, 0.7f);
    engine::Runtime::Reset();
}

TEST(HealthDashboardText, HealthOutOfAHundredAndItsTrendAMinute) {
    engine::Color green = *engine::Color::FromHex("#6FBF73");
    EXPECT_EQ(UIHealthDashboard::UpperText(green, 0.5f), "<color=#6FBF73>50.0</color> / 100");
    struct Case {
        float speed;
        const char* text;
    };
    for (Case c : {Case{0.02f, "+120.0"}, Case{-0.01f, "-60.0"}, Case{0.0f, "0.0"}, Case{0.0001f, "+0.6"}}) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(UIHealthDashboard::LowerText(green, c.speed),
                  std::string("<color=#6FBF73>") + c.text + "</color> / Min");
    }
}

// Held open, the humidity read-out says how long until the soil falls to the good level, in whole minutes, or that
// the plant is thirsty now; it does not open on a ripe plant.
TEST_F(PlantReadOutsTest, TheHumidityReadOutCountsDownToTheNextWatering) {
    UIHumidDashboard& dashboard = Get<UIHumidDashboard>("SafeArea/PlantInfo/Card/Humid");
    engine::Entity& after = Find("SafeArea/PlantInfo/Card/Humid/Dashboard/After");
    engine::Entity& now = Find("SafeArea/PlantInfo/Card/Humid/Dashboard/Now");
    struct Case {
        const char* plant;
        float humidity;
        const char* shown;
    };
    FinishGuides({GuideMessage::S31_HowToWater});
    for (Case c : {Case{"TestPlant", 0.58f, "Water again in 1m"}, Case{"SlowPlant", 0.9f, "Water again in 1h 23m"},
                   Case{"TestPlant", 0.3f, nullptr}}) {
        SCOPED_TRACE(c.humidity);
        Record().UserPlantData.PlantsData.clear();
        Sow(c.plant, true, c.humidity, 0.5f);
        Select();
        ShowIn(PlantState::PlantGrowing);
        dashboard.Show();
        dashboard.ShowLeftTime(Plot());
        EXPECT_TRUE(dashboard.IsOn);
        EXPECT_EQ(after.ActiveSelf(), c.shown != nullptr);
        EXPECT_EQ(now.ActiveSelf(), c.shown == nullptr);
        if (c.shown) {
            EXPECT_EQ(Text("SafeArea/PlantInfo/Card/Humid/Dashboard/After/Text"), c.shown);
        }
        dashboard.Hide();
        EXPECT_FALSE(dashboard.IsOn);
    }
    Record().UserPlantData.PlantsData.clear();
    Sow("TestPlant", true, 0.5f, 0.5f);
    Record().UserPlantData.PlantsData.back().LastSavedPassedGrowingTimeSpan = "03:00:00";
    dashboard.Show();
    EXPECT_FALSE(dashboard.IsOn) << "ripe";
}

// The warning shows only while the can pours on an over-watered plot and the humidity read-out is closed.
TEST_F(PlantReadOutsTest, TheWarningShowsOnlyOverAnOverWateredPlot) {
    FinishGuides({GuideMessage::S31_HowToWater});
    Sow("TestPlant", true, 0.9f, 0.5f);
    Select();
    ShowIn(PlantState::PlantGrowing);
    engine::CanvasGroup& group = Get<engine::CanvasGroup>("SafeArea/Warning");
    auto send = [](bool overlapping) { FarmMsgCenter::Instance().Send(FarmMsg::OnDraggingWaterCan, overlapping); };
    send(true);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.Interactable());
    send(false);
    EXPECT_EQ(group.Alpha(), 0.0f) << "the can let go";
    Get<UIHumidDashboard>("SafeArea/PlantInfo/Card/Humid").Show();
    send(true);
    EXPECT_EQ(group.Alpha(), 0.0f) << "the read-out is held open";
    Get<UIHumidDashboard>("SafeArea/PlantInfo/Card/Humid").Hide();
    Record().UserPlantData.PlantsData.back().Humidity = 0.7f;
    send(true);
    EXPECT_EQ(group.Alpha(), 0.0f) << "wet enough, not too wet";
}

// A ripe plot shows a full picture and no time left; an empty one, harvested or never sown, nothing at all.
TEST_F(PlantReadOutsTest, TheCoolDownDisplayFollowsItsPlot) {
    engine::Entity& host = Place("templates/Farm/PlotCoolDown");
    engine::Image& fill = *host.Find("Ring/Fill")->GetComponent<engine::Image>();
    engine::Text& text = *host.Find("Time/Value")->GetComponent<engine::Text>();
    host.GetComponent<InGame::Timer::UICoolDownDisplay>()->SetPlantLand(_plot);

    Frames(1);
    EXPECT_EQ(fill.FillAmount(), 0.0f);
    EXPECT_EQ(text.Value(), "00:00:00");

    Sow("TestPlant", true, 0.5f, 0.5f);
    SetClock(1800.0);
    Frames(1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
    EXPECT_EQ(text.Value(), "01:30:00");

    SetClock(3.0 * 3600);
    Frames(1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
    EXPECT_EQ(text.Value(), "00:00:00");

    Plot().ConfirmHarvest();
    Frames(1);
    EXPECT_EQ(fill.FillAmount(), 0.0f) << "the harvested record no longer counts";
}

// The seed list's plant card: a plant never harvested is all question marks, a harvested one shows its picture,
// name, harvests and grow time.
TEST_F(PlantReadOutsTest, ThePlantCardRevealsOnlyHarvestedPlants) {
    engine::Entity& host = Place("templates/Farm/PlantInfoCard");
    engine::Image& icon = *host.Find("Picture/Icon")->GetComponent<engine::Image>();
    engine::Text& name = *host.Find("Name")->GetComponent<engine::Text>();
    engine::Entity& times = *host.Find("Times");
    engine::Entity& growth = *host.Find("Growth");
    PlantInfoView& view = *host.GetComponent<PlantInfoView>();
    EXPECT_FALSE(host.ActiveSelf()) << "a new card is hidden";
    view.SetVisible(true);
    EXPECT_TRUE(host.ActiveSelf());

    view.Config("TestPlant");
    EXPECT_EQ(name.Value(), "? ? ?");
    EXPECT_EQ(icon.Sprite(), "art/farm_ui/plant_unknown");
    EXPECT_EQ(times.GetComponent<engine::Text>()->Value(), "Harvested 0 times");
    EXPECT_EQ(growth.GetComponent<engine::Text>()->Value(), "Grows in ???");

    CollectionManager::Instance().AddPlantCollection("Carrot", false, 3);
    CollectionManager::Instance().AddPlantCollection("Carrot", true, 3);
    view.Config("Carrot");
    EXPECT_EQ(name.Value(), "Carrot");
    EXPECT_EQ(icon.Sprite(), "art/plants/carrot/icon");
    EXPECT_EQ(times.GetComponent<engine::Text>()->Value(), "Harvested 2 times");
    EXPECT_EQ(growth.GetComponent<engine::Text>()->Value(), "Grows in 20m");

    view.SetVisible(false);
    EXPECT_FALSE(host.ActiveSelf());
    view.SetVisible(true);
    EXPECT_TRUE(host.ActiveSelf());
}

} // namespace
} // namespace MyGame::Farm::test
