/*
 * Checks the daily list of free seeds: how it is drawn, claimed and renewed at 04:00 local time.
 * GetDailySeedList is the call that drives the rest, since it draws a new list when the refresh
 * time has passed and otherwise returns the stored one. ConfirmClaimSeed then records claims and
 * moves the state kept in the shop data. The tests move the fixture's clock and read that shop
 * data after each call, so a draw has to come before any claim.
 */
#include <algorithm>
#include <set>

#include "engine/core/time/Clock.h"
#include "engine/core/time/TimeZone.h"
#include "farm/PlantsFixture.h"
#include "farm/dailyseed/DailyFreeSeedHelper.h"
#include "framework/helpers/DateTimeExtension.h"

namespace MyGame::Farm::test {
namespace {

using Data::DailySeedState;
using engine::DateTime;
using engine::TimeSpan;
using H = DailyFreeSeedHelper;

class DailyFreeSeedHelperTest : public PlantsFixture {
protected:
    void SetUp() override {
        PlantsFixture::SetUp();
        // Local time is UTC, so the fixture's start is 10:00 local.
        engine::Clock::SetZone(engine::TimeZone::Utc());
    }
    void TearDown() override {
        // The zone is set through a static call and would stay in force for later tests, so the
        // override is removed here.
        engine::Clock::SetZone(std::nullopt);
        PlantsFixture::TearDown();
    }
    JX::Data::UserShopData& Shop() { return JX::Data::GeneralDataManager::Data->UserShopData; }
    void StampDrawAt(DateTime local) {
        Shop().LastDailySeedRefreshDateTime = QVCommon::DateTimeExtension::ToFormatString(local);
    }
    // Moves the clock to that hour of the fixture's day, or of the next day.
    void MoveTo(int day, int hour, int minute) {
        // The target is counted from the fixture's start date and not from the present time, so
        // repeated calls do not add up their days. A target earlier than now gives a negative
        // step: from 10:00 to 03:59 it is -21660 seconds.
        const DateTime target =
            Start().Date() + TimeSpan::FromDays(day) + TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute);
        Pass((target - Now()).TotalSeconds());
    }
};

TEST_F(DailyFreeSeedHelperTest, ANewPlayerGetsThreeDistinctSeedsOfTheTable) {
    EXPECT_TRUE(H::HasSeedToClaim());
    const std::vector<std::string> list = H::GetDailySeedList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 3u);
    const std::vector<std::string> names = PlantLut::Instance().PlantNames();
    for (const std::string& name : list)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(Shop().DailySeedState, DailySeedState::WaitingForClaim);
    // Asking again within the same day returns the stored list in the same order; a second draw
    // would replace it.
    EXPECT_EQ(H::GetDailySeedList(), list);
    EXPECT_TRUE(Logged("generate new daily seed list"));
}

TEST_F(DailyFreeSeedHelperTest, ClaimsMoveTheStateUntilAllAreClaimed) {
    const std::vector<std::string> list = H::GetDailySeedList();
    H::ConfirmClaimSeed(list[0]);
    EXPECT_EQ(Shop().DailySeedState, DailySeedState::SeedClaimed);
    EXPECT_FALSE(H::HasSeedToClaim());
    // A claim outside the waiting state is recorded but moves nothing.
    H::ConfirmClaimSeed(list[1]);
    EXPECT_EQ(Shop().DailySeedState, DailySeedState::SeedClaimed);
    // The waiting state is put back by hand to let the third claim through. That claim completes
    // the list only because the second one was recorded, even though it had left the state alone.
    Shop().DailySeedState = DailySeedState::WaitingForClaim;
    EXPECT_TRUE(H::HasSeedToClaim());
    H::ConfirmClaimSeed(list[2]);
    EXPECT_EQ(Shop().DailySeedState, DailySeedState::AllSeedsClaimed);
    EXPECT_EQ(Shop().HasClaimedSeeds, list);
    EXPECT_FALSE(H::HasSeedToClaim());
}

TEST_F(DailyFreeSeedHelperTest, ANewListComesAtTheFirstFourOClockAfterTheDraw) {
    struct Case {
        int drawHour, drawMinute;
        int lookDay, lookHour, lookMinute;
        bool renewed;
    };
    // Columns are the hour and minute of the draw, then the day offset, hour and minute of the
    // later look, and whether the list is renewed by then.
    const Case cases[] = {
        {3, 59, 0, 4, 1, true},   // drawn before four, looked at after it the same morning
        {3, 59, 0, 3, 59, false}, // same minute
        {4, 1, 0, 23, 0, false},  // drawn after four lasts the day
        {4, 1, 1, 3, 59, false},  {4, 1, 1, 4, 1, true},
    };
    for (const Case& c : cases) {
        MoveTo(0, c.drawHour, c.drawMinute);
        // Fresh shop data wipes the stamp and claims of the case before, so the next call draws at
        // the hour just set.
        Shop() = JX::Data::UserShopData();
        const std::vector<std::string> first = H::GetDailySeedList();
        // One claim leaves a trace to look for later: a renewal empties the claimed seeds and
        // returns to waiting, while an unchanged day keeps both the claim and the claimed state.
        H::ConfirmClaimSeed(first[0]);
        MoveTo(c.lookDay, c.lookHour, c.lookMinute);
        // This must be asked before the list is fetched again, because fetching a due list stamps
        // it anew and the answer would turn false.
        EXPECT_EQ(H::HasPassedRefreshTime(), c.renewed) << c.drawHour << ":" << c.drawMinute;
        H::GetDailySeedList();
        EXPECT_EQ(Shop().HasClaimedSeeds.empty(), c.renewed);
        EXPECT_EQ(Shop().DailySeedState, c.renewed ? DailySeedState::WaitingForClaim : DailySeedState::SeedClaimed);
    }
}

TEST_F(DailyFreeSeedHelperTest, AClaimOfASeedNotOnTodaysListRecordsNothing) {
    MoveTo(0, 3, 0);
    Shop() = JX::Data::UserShopData();
    H::GetDailySeedList();
    MoveTo(0, 4, 1);
    const std::vector<std::string> today = H::GetDailySeedList();
    // A seed of the old list that today's lacks, as a pop-out opened before four still holds.
    std::string stale;
    // Keeps the last plant of the table that is not on today's list. One exists only while the
    // table is longer than the list, which the assertion below confirms.
    for (const std::string& name : PlantLut::Instance().PlantNames())
        if (std::find(today.begin(), today.end(), name) == today.end()) stale = name;
    ASSERT_FALSE(stale.empty());
    EXPECT_FALSE(H::ConfirmClaimSeed(stale));
    EXPECT_TRUE(Shop().HasClaimedSeeds.empty());
    EXPECT_EQ(Shop().DailySeedState, DailySeedState::WaitingForClaim);
    EXPECT_TRUE(H::HasSeedToClaim());
    EXPECT_TRUE(H::ConfirmClaimSeed(today[0]));
    EXPECT_EQ(Shop().DailySeedState, DailySeedState::SeedClaimed);
}

TEST_F(DailyFreeSeedHelperTest, AnUnreadableStampIsDueAndRestamped) {
    H::GetDailySeedList();
    H::ConfirmClaimSeed(Shop().DailySeedList[0]);
    Shop().LastDailySeedRefreshDateTime = "not a date";
    EXPECT_TRUE(H::HasPassedRefreshTime());
    H::GetDailySeedList();
    EXPECT_EQ(Shop().DailySeedState, DailySeedState::WaitingForClaim);
    // The clock has not moved since the fixture's start, so the new stamp must read back as
    // exactly that time.
    EXPECT_EQ(QVCommon::DateTimeExtension::ToDateTime(Shop().LastDailySeedRefreshDateTime), Start());
    EXPECT_FALSE(H::HasPassedRefreshTime());
    // The largest date has no 04:00 after it, so it comes back unchanged instead of running past
    // the end of the range.
    EXPECT_EQ(H::GetNextTargetRefreshDateTime(DateTime::MaxValue()), DateTime::MaxValue());
}

TEST_F(DailyFreeSeedHelperTest, ATableOfFewerPlantsGivesThemAllInsteadOfWaitingForever) {
    // With three names erased only Quick and Slow remain, fewer than the three seeds of a full
    // list. A draw that kept picking until it had three different names would never end, so it has
    // to settle for what is there, down to an empty list for an empty table.
    auto& plants = PlantLut::Instance().MutablePlants();
    for (const char* name : {"Steady", "Still", "Instant"})
        plants.Erase(name);
    const std::vector<std::string> list = H::GenerateNewDailySeedList();
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()), (std::set<std::string>{"Quick", "Slow"}));
    plants.Clear();
    EXPECT_TRUE(H::GenerateNewDailySeedList().empty());
}

} // namespace
} // namespace MyGame::Farm::test
