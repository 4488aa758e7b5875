#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"
#include "shell/items/ItemPack.h"

namespace JX::Data {
struct UserDailyRewardData;
}

namespace MyGame::DailyGift {

/// The free gift of the super page: 100 coins and an ad coupon once a game day, the day turning at the first
/// 04:00 local game time after the last claim.
class DailyFreeGiftHelper {
public:
    static constexpr std::string_view ClassName = "DailyFreeGiftHelper";
    static constexpr int GiftCoins = 100;
    static constexpr int GiftAdCoupons = 1;

    static std::array<engine::TimeSpan, 1> RefreshTimes();
    // The record's daily block; none while no record is loaded.
    static JX::Data::UserDailyRewardData* Data();

    // True for a player who never claimed, and for a stamp that does not read.
    static bool HasGiftToClaimToday();
    static std::vector<JX::Items::ItemPackUnit> Gift();
    // Stamps and grants; whether a gift is due is the caller's to check.
    static void ClaimFreeGift();
    // Whether the stamp's calendar day is today's in UTC game time.
    static bool HasClaimedToday();
};

} // namespace MyGame::DailyGift
