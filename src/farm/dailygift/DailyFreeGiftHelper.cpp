/*
 * Decides from one stored claim stamp whether the daily gift is due, and pays it out. The stamp is
 * written by ClaimFreeGift and read back by both day checks, all through Data(), which points into
 * the loaded record, so a write there changes the record itself.
 */
#include "farm/dailygift/DailyFreeGiftHelper.h"

#include "farm/ads/RewardLog.h"
#include "framework/helpers/DateTimeExtension.h"
#include "shell/base/TimeUtils.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"

namespace MyGame::DailyGift {

using engine::DateTime;
using JX::Items::ItemCategory;
using JX::Items::ItemPackUnit;
using JX::Shell::GameTimeManager;
using QVCommon::DateTimeExtension;

std::array<engine::TimeSpan, 1> DailyFreeGiftHelper::RefreshTimes() {
    return {engine::TimeSpan::FromHours(4)};
}

JX::Data::UserDailyRewardData* DailyFreeGiftHelper::Data() {
    auto& record = JX::Data::GeneralDataManager::Data;
    return record ? &record->UserDailyRewardData : nullptr;
}

bool DailyFreeGiftHelper::HasGiftToClaimToday() {
    const JX::Data::UserDailyRewardData* data = Data();
    if (!data) return false;
    // A missing or unreadable stamp becomes the earliest date, whose next 04:00 is long past, so
    // the gift is due. A claim on Monday at 03:00 is due again after Monday 04:00, one at 05:00
    // after Tuesday 04:00.
    const DateTime stamp = DateTimeExtension::ToDateTime(data->LastFreeGiftClaimDate, DateTime::MinValue());
    const std::array<engine::TimeSpan, 1> times = RefreshTimes();
    return JX::Shell::TimeUtils::GetClosestUpdateDateTime(stamp, times) < GameTimeManager::Now();
}

std::vector<ItemPackUnit> DailyFreeGiftHelper::Gift() {
    return {ItemPackUnit(ItemCategory::Currency, "Coin", GiftCoins),
            ItemPackUnit(ItemCategory::Currency, "AdCoupon", GiftAdCoupons)};
}

void DailyFreeGiftHelper::ClaimFreeGift() {
    JX::Data::UserDailyRewardData* data = Data();
    if (!data) return;
    const std::vector<ItemPackUnit> gift = Gift();
    // Stamped before the grant, so whatever the grant triggers already finds the gift claimed.
    data->LastFreeGiftClaimDate = DateTimeExtension::ToFormatString(GameTimeManager::Now());
    MyGame::Ads::ShowAndGrant(gift, "");
}

bool DailyFreeGiftHelper::HasClaimedToday() {
    const JX::Data::UserDailyRewardData* data = Data();
    if (!data) return false;
    const DateTime stamp = DateTimeExtension::ToDateTime(data->LastFreeGiftClaimDate, DateTime::MinValue());
    return stamp.Date() == GameTimeManager::UtcNow().Date();
}

} // namespace MyGame::DailyGift
