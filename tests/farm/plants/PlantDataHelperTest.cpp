/*
 * Checks the arithmetic behind a growing plant: humidity, health, progress and countdown, all
 * worked out from one saved record and the clock. Progress is the banked growing time plus the
 * time since the record's stamp, divided by the plant's grow time. UpdateOneSec makes one step of
 * drying and health, SettleData makes the steps missed while away, and FoldGrowingTime moves the
 * time since the stamp into the bank. The last test checks that the plant table refuses rows that
 * contradict themselves.
 */
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/time/TimeSpan.h"
#include "farm/PlantsFixture.h"
#include "farm/plants/PlantDataHelper.h"

namespace MyGame::Farm::test {
namespace {

using Data::LandData;
using engine::TimeSpan;
using H = PlantDataHelper;

class PlantDataHelperTest : public PlantsFixture {
protected:
    // Sown now and watered at once.
    static LandData Watered(const std::string& plant) {
        LandData data = H::CreateNewPlantData("plot-1", plant);
        H::MarkWatered(data);
        return data;
    }
};

TEST_F(PlantDataHelperTest, HumidityFallsIntoTheDrierBandOnAThreshold) {
    struct Case {
        float humidity;
        HumidLevel level;
    };
    // A threshold belongs to the drier band, so 0.8 is Best and not OverWatered. The comparison
    // has to stay in single precision: 0.8f widened to double is slightly above 0.8 and would land
    // in the wetter band.
    const Case cases[] = {{1.0f, HumidLevel::OverWatered},    {0.81f, HumidLevel::OverWatered},
                          {0.8f, HumidLevel::Best},           {0.61f, HumidLevel::Best},
                          {0.6f, HumidLevel::Good},           {0.41f, HumidLevel::Good},
                          {0.4f, HumidLevel::Thirsty},        {0.21f, HumidLevel::Thirsty},
                          {0.2f, HumidLevel::ExtremeThirsty}, {0.0f, HumidLevel::ExtremeThirsty}};
    LandData data = H::CreateNewPlantData("plot-1", "Quick");
    for (const Case& c : cases) {
        data.Humidity = c.humidity;
        EXPECT_EQ(H::GetNewHumidLevel(data), c.level) << c.humidity;
    }
}

TEST_F(PlantDataHelperTest, AStepDriesFirstAndThenAppliesTheNewBandsHealthRate) {
    LandData data = H::CreateNewPlantData("plot-1", "Quick");
    data.Humidity = 0.81f;
    data.Health = 0.5f;
    // Drying comes first: 0.81 - 0.02 = 0.79, which has left OverWatered by the time health is
    // worked out.
    H::UpdateOneSec(data);
    EXPECT_NEAR(data.Humidity, 0.79f, 1e-6f);
    // Best's +0.02, not OverWatered's -0.01.
    EXPECT_NEAR(data.Health, 0.52f, 1e-6f);

    // 0.01 - 0.02 would be negative, so humidity stops at 0, and health that is already 0 can't
    // sink further.
    data.Humidity = 0.01f;
    data.Health = 0.0f;
    H::UpdateOneSec(data);
    EXPECT_EQ(data.Humidity, 0.0f);
    EXPECT_EQ(data.Health, 0.0f);

    // After drying, 0.98 is still OverWatered, so health would be 0.005 - 0.01 and is held at 0.
    data.Humidity = 1.0f;
    data.Health = 0.005f;
    H::UpdateOneSec(data);
    EXPECT_EQ(data.Health, 0.0f);
}

TEST_F(PlantDataHelperTest, GrowthCountsOnlyFromTheFirstWateringAndIsReadOffTheClock) {
    LandData data = H::CreateNewPlantData("plot-1", "Quick");
    Pass(80);
    EXPECT_EQ(H::GetNewProgress(data), 0.0f);
    // Unwatered, the countdown still runs from the sowing.
    EXPECT_EQ(H::GetLeftTimeSpanFromNow(data), TimeSpan::FromSeconds(20));

    // Watering sets the stamp anew, so the 80 seconds spent dry are lost to growth: 25 seconds
    // later progress is 0.25 and 75 seconds are left, not a plant that is already ripe.
    H::MarkWatered(data);
    Pass(25);
    EXPECT_NEAR(H::GetNewProgress(data), 0.25f, 1e-6f);
    EXPECT_EQ(H::GetLeftTimeSpanFromNow(data), TimeSpan::FromSeconds(75));

    // Banked time counts as well; the result never passes 1 and the countdown never goes below zero.
    H::SetLastSavedPassedGrowingDuration(data, TimeSpan::FromSeconds(50));
    EXPECT_NEAR(H::GetNewProgress(data), 0.75f, 1e-6f);
    // 50 banked and 525 since the stamp make 575 of 100 seconds, which has to be cut to 1.
    Pass(500);
    EXPECT_EQ(H::GetNewProgress(data), 1.0f);
    EXPECT_TRUE(H::IsRipe(H::GetNewProgress(data)));
    EXPECT_EQ(H::GetLeftTimeSpanFromNow(data), TimeSpan::Zero());
}

TEST_F(PlantDataHelperTest, AClockThatWentBackLowersProgressButNeverBelowZero) {
    LandData data = Watered("Quick");
    Pass(60);
    // The stamp now lies 20 seconds ahead, as if the clock had been set back. The time since it
    // counts as -20, so 50 - 20 = 30 of 100 seconds remain; without banked time the sum is below
    // zero and is held at 0.
    H::SetLastUpdateDataTime(data, Now() + TimeSpan::FromSeconds(20));
    H::SetLastSavedPassedGrowingDuration(data, TimeSpan::FromSeconds(50));
    EXPECT_NEAR(H::GetNewProgress(data), 0.3f, 1e-6f);
    H::SetLastSavedPassedGrowingDuration(data, TimeSpan::Zero());
    EXPECT_EQ(H::GetNewProgress(data), 0.0f);
    // A negative span must give no steps at all, rather than wrap into a huge number of them.
    H::SettleData(data);
    EXPECT_EQ(data.Humidity, 0.0f);
}

TEST_F(PlantDataHelperTest, SettlingCatchesUpOnlyTheGrowingTimeThatWasLeft) {
    LandData data = Watered("Steady");
    data.Humidity = 0.7f;
    // 70 of 100 seconds banked, then 500 seconds away: 30 steps, all in the Best band.
    H::SetLastSavedPassedGrowingDuration(data, TimeSpan::FromSeconds(70));
    Pass(500);
    H::SettleData(data);
    // Thirty steps of 0.001 take 0.7 down to 0.67. Counting all 500 seconds away would have
    // brought it to 0.2, as if the plant had gone on drying after it was ripe.
    EXPECT_NEAR(data.Humidity, 0.67f, 1e-5f);
    EXPECT_NEAR(data.Health, 0.6f, 1e-5f);
    // Settling neither moves the stamp nor banks time.
    EXPECT_EQ(H::LastUpdateDataTime(data), Start());
    EXPECT_EQ(H::LastSavedPassedGrowingDuration(data), TimeSpan::FromSeconds(70));

    // A part second gives no step of its own.
    LandData part = Watered("Steady");
    part.Humidity = 0.7f;
    Pass(0.9);
    // 2.9 seconds give two steps, 0.7 - 0.002 = 0.698; rounding up would give 0.697 and fail.
    H::SetLastUpdateDataTime(part, Now() - TimeSpan::FromSeconds(2.9));
    H::SettleData(part);
    EXPECT_NEAR(part.Humidity, 0.698f, 1e-6f);
}

TEST_F(PlantDataHelperTest, ManyStepsKeepHumidityAndHealthWithinBounds) {
    LandData data = Watered("Slow");
    data.Humidity = 1.0f;
    data.Health = 0.5f;
    // Six hours are the plant's whole grow time, so thousands of steps run and rounding has every
    // chance to push a value over a limit.
    Pass(6 * 3600);
    H::SettleData(data);
    EXPECT_EQ(data.Humidity, 0.0f);
    EXPECT_GE(data.Health, 0.0f);
    EXPECT_LE(data.Health, 1.0f);
    EXPECT_TRUE(Logged("Slow:LeftTimeSpan = 06:00:00 "));
}

TEST_F(PlantDataHelperTest, AFoldBanksTheTimeSinceTheStampAndLeavesProgressAlone) {
    LandData data = Watered("Quick");
    Pass(30);
    const float before = H::GetNewProgress(data);
    H::FoldGrowingTime(data);
    EXPECT_EQ(data.LastSavedPassedGrowingTimeSpan, "00:00:30");
    EXPECT_EQ(H::LastUpdateDataTime(data), Now());
    // Compared exactly: the 30 seconds only move from the clock side to the banked side, so the
    // sum may not change at all.
    EXPECT_EQ(H::GetNewProgress(data), before);
    Pass(20);
    // Adds just the 20 seconds since the last fold. Had the stamp not moved, 50 more would be
    // added and the bank would read 80.
    H::FoldGrowingTime(data);
    EXPECT_EQ(data.LastSavedPassedGrowingTimeSpan, "00:00:50");
}

TEST_F(PlantDataHelperTest, AnUnreadableStampIsNeitherCountedNorOverflowed) {
    LandData data = Watered("Quick");
    data.LastUpdateDataTimeString = "yesterday";
    Pass(30);
    EXPECT_EQ(H::GetNewProgress(data), 0.0f);
    EXPECT_EQ(H::GetLeftTimeSpanFromNow(data), TimeSpan::Zero());
    H::SettleData(data);
    EXPECT_EQ(data.Health, 0.0f);
    // The fold adds nothing from such a stamp and restamps, so the plant grows on from here.
    H::FoldGrowingTime(data);
    EXPECT_EQ(data.LastSavedPassedGrowingTimeSpan, "00:00:00");
    // Ten seconds from the new stamp are 0.1 of the grow time; the 30 seconds before the fold are
    // gone for good.
    Pass(10);
    EXPECT_NEAR(H::GetNewProgress(data), 0.1f, 1e-6f);

    // An unreadable span reads as the largest: ripe, and a fold saturates instead of wrapping.
    LandData span = Watered("Quick");
    span.LastSavedPassedGrowingTimeSpan = "soon";
    EXPECT_EQ(H::GetNewProgress(span), 1.0f);
    Pass(10);
    H::FoldGrowingTime(span);
    // The bank is already at the largest span, so adding ten seconds must stay there. Wrapping
    // would turn it negative and a ripe plant would be a seedling again.
    EXPECT_EQ(H::LastSavedPassedGrowingDuration(span), TimeSpan::MaxValue());
    EXPECT_EQ(H::GetNewProgress(span), 1.0f);
}

TEST_F(PlantDataHelperTest, AZeroGrowTimeRipensAsSoonAsTimePasses) {
    LandData data = Watered("Instant");
    // With no time passed this would be zero divided by zero, so the answer is fixed at 0 until
    // the clock moves.
    EXPECT_EQ(H::GetNewProgress(data), 0.0f);
    Pass(1);
    EXPECT_EQ(H::GetNewProgress(data), 1.0f);
}

TEST_F(PlantDataHelperTest, APlantTheTableLacksIsLoggedAndLeftAsItIs) {
    LandData data = Watered("Nope");
    data.Humidity = 0.5f;
    Pass(30);
    EXPECT_EQ(H::GetNewProgress(data), 0.0f);
    H::UpdateOneSec(data);
    H::SettleData(data);
    // Without a table row there is no drying rate, so neither a step nor settling touches the
    // record.
    EXPECT_EQ(data.Humidity, 0.5f);
    EXPECT_EQ(H::GetLeftTimeSpanFromNow(data), TimeSpan::Zero());
    EXPECT_TRUE(Logged("PlantLut.GetConfig: plantName=Nope not found"));
    EXPECT_EQ(PlantLut::Instance().GetConfig("  "), nullptr);
}

TEST_F(PlantDataHelperTest, DryingTimeToABandIsTheLargestSpanForSoilThatNeverDries) {
    const PlantLut& table = PlantLut::Instance();
    // The span runs to 0.4, where Good ends, and not to 0.6, where it begins: (0.7 - 0.4) / 0.02
    // is 15 seconds, while 0.6 would give 5.
    const PlantConfig& quick = *table.GetConfig("Quick");
    // Single-precision arithmetic: 0.3 / 0.02 is a hair under 15.
    EXPECT_NEAR(quick.GetSecondsToReachHumidLevel(0.7f, HumidLevel::Good).TotalSeconds(), 15.0, 1e-5);
    // 0.3 is already below 0.4, so the answer is zero and not a negative span.
    EXPECT_EQ(quick.GetSecondsToReachHumidLevel(0.3f, HumidLevel::Good), TimeSpan::Zero());
    EXPECT_EQ(table.GetConfig("Still")->GetSecondsToReachHumidLevel(0.7f, HumidLevel::Good), TimeSpan::MaxValue());
}

TEST_F(PlantDataHelperTest, WateringRaisesHumidityByFrameTimeUpToFull) {
    LandData data = Watered("Quick");
    // A new record starts at humidity 0, even when marked as watered, so this adds 0.5 x 0.1 =
    // 0.05. The second call would add 2 and is cut off at 1.
    H::Water(data, 0.5f, 0.1f);
    EXPECT_NEAR(data.Humidity, 0.05f, 1e-6f);
    H::Water(data, 20.0f, 0.1f);
    EXPECT_EQ(data.Humidity, 1.0f);
}

TEST_F(PlantDataHelperTest, TheTableKeepsItsOrderAndItsDefaultRows) {
    const PlantLut& table = PlantLut::Instance();
    // The names come in the order of the content, which is not alphabetical, so a sorted container
    // would fail here.
    EXPECT_EQ(table.PlantNames(), (std::vector<std::string>{"Quick", "Steady", "Still", "Instant", "Slow"}));
    const PlantConfig& still = *table.GetConfig("Still");
    EXPECT_EQ(still.PlantName, "Still");
    EXPECT_EQ(still.HumidInfo(HumidLevel::Thirsty).HealthIncreaseSpeed, 0.0001f);
    EXPECT_EQ(still.HarvestRange(HarvestLevel::S), (engine::Vector2Int{3, 5}));
    EXPECT_EQ(still.PlantGrowTimeSpan(), TimeSpan::FromSeconds(60));
}

} // namespace
} // namespace MyGame::Farm::test

namespace MyGame::Farm::test {
namespace {

TEST(PlantLutTest, ARowThatContradictsItselfIsAContentErrorNamingThePlace) {
    struct Case {
        const char* place;
        void (*spoil)(PlantConfig&);
    };
    // Each entry pairs a way to spoil the row with the path that the error has to name. The rows
    // break one rule apiece: a name unlike its key, an unknown humidity or harvest level, a range
    // whose lower end is above its upper end, and a negative grow time.
    const Case cases[] = {
        {"/_plants/Bad/PlantName", [](PlantConfig& row) { row.PlantName = "Good"; }},
        {"/_plants/Bad/HumidLevelConf/Soggy", [](PlantConfig& row) { row.HumidLevelConf["Soggy"] = {}; }},
        {"/_plants/Bad/HarvestLevelConf/Z",
         [](PlantConfig& row) {
             row.HarvestLevelConf["Z"] = {1, 1};
         }},
        {"/_plants/Bad/HarvestLevelConf/A",
         [](PlantConfig& row) {
             row.HarvestLevelConf["A"] = {3, 2};
         }},
        {"/_plants/Bad/PlantGrowTimeSpanLong", [](PlantConfig& row) { row.PlantGrowTimeSpanLong = -1; }},
    };
    for (const Case& c : cases) {
        // A new table for each case, so that a row spoiled earlier can't raise the error in place
        // of this one.
        PlantLut table;
        PlantConfig& row = table.MutablePlants()["Bad"];
        c.spoil(row);
        try {
            table.OnLoaded();
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << c.place << " was accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
        }
    }
    PlantLut fine;
    // Indexing adds a default row under the key. It must pass, and loading fills in its empty name
    // from the key.
    fine.MutablePlants()["Good"];
    fine.OnLoaded();
    EXPECT_EQ(fine.GetConfig("Good")->PlantName, "Good");
}

} // namespace
} // namespace MyGame::Farm::test
