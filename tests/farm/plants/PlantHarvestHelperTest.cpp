/*
 * Checks how a plant's health turns into a harvest: health picks a grade, the grade picks the
 * stars and a range of counts, and the count times the unit price gives the payment. The tests
 * that need a plant's row make plot data by plant name, set Health by hand and call the helper
 * directly. Where the count is random, they check the set of values or a relation between fields,
 * not one fixed number.
 */
#include <limits>
#include <set>

#include "farm/PlantsFixture.h"
#include "farm/plants/PlantDataHelper.h"
#include "farm/plants/PlantHarvestHelper.h"

namespace MyGame::Farm::test {
namespace {

using Data::LandData;

class PlantHarvestHelperTest : public PlantsFixture {};

TEST_F(PlantHarvestHelperTest, HealthGivesTheGradeStarsAndGoldenQuality) {
    struct Case {
        float health;
        HarvestLevel level;
        int stars;
        bool golden;
    };
    // Each grade includes its lower bound, while golden quality starts strictly above 0.8: health
    // 0.8 is already S with 3 stars but not golden, and 0.81 is both.
    const Case cases[] = {{1.0f, HarvestLevel::S, 3, true},   {0.81f, HarvestLevel::S, 3, true},
                          {0.8f, HarvestLevel::S, 3, false},  {0.79f, HarvestLevel::A, 2, false},
                          {0.6f, HarvestLevel::A, 2, false},  {0.4f, HarvestLevel::B, 1, false},
                          {0.39f, HarvestLevel::C, 1, false}, {0.0f, HarvestLevel::C, 1, false}};
    for (const Case& c : cases) {
        LandData data;
        data.Health = c.health;
        const HarvestLevel level = PlantHarvestHelper::GetHarvestLevel(c.health);
        EXPECT_EQ(level, c.level) << c.health;
        EXPECT_EQ(PlantHarvestHelper::GetStarsFromHarvestLevel(level), c.stars) << c.health;
        EXPECT_EQ(PlantHarvestQualityHelper::IsGoldenQuality(data), c.golden) << c.health;
    }
    // A value that matches none of the grades gets 0 stars, not the 1 star of the lowest grade.
    EXPECT_EQ(PlantHarvestHelper::GetStarsFromHarvestLevel(static_cast<HarvestLevel>(7)), 0);
}

TEST_F(PlantHarvestHelperTest, CountsComeFromTheGradesRangeWithItsUpperBoundLeftOut) {
    LandData data = PlantDataHelper::CreateNewPlantData("plot-1", "Quick");
    std::set<int> best;
    // Only S can vary here, so it is drawn many times for both of its values to turn up; A, B and
    // C must give the same count in each round.
    for (int i = 0; i < 200; ++i) {
        best.insert(PlantHarvestHelper::GetHarvestCount(data, HarvestLevel::S));
        EXPECT_EQ(PlantHarvestHelper::GetHarvestCount(data, HarvestLevel::A), 2);
        EXPECT_EQ(PlantHarvestHelper::GetHarvestCount(data, HarvestLevel::B), 1);
        EXPECT_EQ(PlantHarvestHelper::GetHarvestCount(data, HarvestLevel::C), 1);
    }
    EXPECT_EQ(best, (std::set<int>{3, 4}));
    // A row with equal bounds gives that count.
    LandData instant = PlantDataHelper::CreateNewPlantData("plot-2", "Instant");
    EXPECT_EQ(PlantHarvestHelper::GetHarvestCount(instant, HarvestLevel::S), 6);
}

TEST_F(PlantHarvestHelperTest, AResultPaysCountTimesUnitPrice) {
    LandData data = PlantDataHelper::CreateNewPlantData("plot-1", "Quick");
    data.Health = 0.7f;
    const HarvestResult result = PlantHarvestHelper::GetHarvestResult(data);
    // Health 0.7 lies between 0.6 and 0.8, so the grade is A, whose count is fixed at 2: 2 * 7 =
    // 14.
    EXPECT_EQ(result, (HarvestResult{HarvestLevel::A, 2, 14}));
    data.Health = 0.9f;
    const HarvestResult best = PlantHarvestHelper::GetHarvestResult(data);
    // An S harvest counts 3 or 4, so the price is 21 or 28 and only the relation can be checked.
    EXPECT_EQ(best.SellingPrice, best.HarvestCount * 7);
}

TEST_F(PlantHarvestHelperTest, PaymentsSaturateAndAnUnknownPlantYieldsNothing) {
    LandData slow = PlantDataHelper::CreateNewPlantData("plot-1", "Slow");
    // Four times this unit price does not fit an int, so the payment stops at the largest int.
    EXPECT_EQ(PlantHarvestHelper::SellingPrice(slow, 4), std::numeric_limits<int>::max());
    LandData gone = PlantDataHelper::CreateNewPlantData("plot-2", "Gone");
    gone.Health = 1.0f;
    // The grade still follows health when the plant has no row; only count and price fall to 0.
    EXPECT_EQ(PlantHarvestHelper::GetHarvestResult(gone), (HarvestResult{HarvestLevel::S, 0, 0}));
}

} // namespace
} // namespace MyGame::Farm::test
