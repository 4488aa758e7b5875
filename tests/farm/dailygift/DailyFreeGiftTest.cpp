/*
 * Checks when the free gift is due and what a claim writes into the player record. Each test
 * prepares the record's claim stamp and the local clock, then asks the static helper, so those two
 * pieces of shared state carry everything from one call to the next. The claim test asks again
 * afterwards, which shows that the stamp written by the claim is what closes the day.
 */
#include "farm/RewardsFixture.h"
#include "farm/dailygift/DailyFreeGiftHelper.h"
#include "framework/helpers/DateTimeExtension.h"

namespace MyGame::Rewards::test {
namespace {

using engine::DateTime;
using MyGame::DailyGift::DailyFreeGiftHelper;

class DailyFreeGiftTest : public RewardsFixture {
protected:
    void Stamp(const std::string& text) { Record().UserDailyRewardData.LastFreeGiftClaimDate = text; }
};

// The day turns at the first 04:00 local time after the claim; the stamp is local time too.
TEST_F(DailyFreeGiftTest, TheGiftIsDueFromTheFirstFourOClockAfterTheClaim) {
    struct Case {
        const char* stamp;
        DateTime now;
        bool due;
    };
    // A claim at 23:00 on the 4th and one at 02:00 on the 5th both run out at 04:00 on the 5th,
    // while one at exactly 04:00 belongs to the day that starts then and lasts until the 6th.
    // Empty or unreadable text, such as month 13, counts as never claimed.
    const Case cases[] = {
        {"2026-03-04 23:00:00", DateTime(2026, 3, 5, 3, 59, 59), false},
        {"2026-03-04 23:00:00", DateTime(2026, 3, 5, 4, 0, 1), true},
        {"2026-03-05 02:00:00", DateTime(2026, 3, 5, 3, 59, 0), false},
        {"2026-03-05 02:00:00", DateTime(2026, 3, 5, 4, 0, 1), true},
        {"2026-03-05 04:00:00", DateTime(2026, 3, 5, 23, 0, 0), false},
        {"2026-03-05 04:00:00", DateTime(2026, 3, 6, 4, 0, 1), true},
        {"", DateTime(2026, 3, 5, 12, 0, 0), true},
        {"not a date", DateTime(2026, 3, 5, 12, 0, 0), true},
        {"2026-13-45 99:00:00", DateTime(2026, 3, 5, 12, 0, 0), true},
    };
    for (const Case& c : cases) {
        Stamp(c.stamp);
        SetLocalNow(c.now);
        EXPECT_EQ(DailyFreeGiftHelper::HasGiftToClaimToday(), c.due)
            << c.stamp << " at " << QVCommon::DateTimeExtension::ToFormatString(c.now);
    }
}

TEST_F(DailyFreeGiftTest, AClaimPaysOneHundredCoinsAndACouponAndStampsLocalTime) {
    SetLocalNow(DateTime(2026, 3, 5, 12, 30, 0));
    Record().Coins = 10;
    Record().AdCoupons = 0;
    ASSERT_TRUE(DailyFreeGiftHelper::HasGiftToClaimToday());
    DailyFreeGiftHelper::ClaimFreeGift();
    EXPECT_EQ(Record().Coins, 110);
    EXPECT_EQ(Record().AdCoupons, 1);
    EXPECT_EQ(Record().UserDailyRewardData.LastFreeGiftClaimDate, "2026-03-05 12:30:00");
    EXPECT_FALSE(DailyFreeGiftHelper::HasGiftToClaimToday());
}

TEST_F(DailyFreeGiftTest, WithNoRecordNothingIsDueAndAClaimDoesNothing) {
    JX::Data::GeneralDataManager::Data.reset();
    EXPECT_FALSE(DailyFreeGiftHelper::HasGiftToClaimToday());
    DailyFreeGiftHelper::ClaimFreeGift();
    // Puts a default record back, so the record is absent only while the two calls above run.
    JX::Data::GeneralDataManager::Data.emplace();
}

} // namespace
} // namespace MyGame::Rewards::test
