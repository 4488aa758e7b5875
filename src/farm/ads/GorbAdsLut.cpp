/*
 * Works out the reward packs for watched ads, hands them out, and looks up the texts that go with
 * them. The Get functions only build a pack; the Send functions build the doubled one and pass it
 * to ShowAndGrant with the translated suffix. The texts are stored as string-table keys and looked
 * up on each call.
 */
#include "farm/ads/GorbAdsLut.h"

#include "engine/reflect/Registry.h"
#include "farm/ads/RewardLog.h"
#include "shell/locale/LocalizationManager.h"

namespace MyGame::Ads {

using JX::Items::ItemCategory;
using JX::Items::ItemPackUnit;

void GorbAdsLut::Describe(engine::Type<GorbAdsLut>& type) {
    type.Base<engine::DataAsset>()
        .Field("UseTestOverride", &GorbAdsLut::UseTestOverride)
        .Field("TestModeCanShowAds", &GorbAdsLut::TestModeCanShowAds)
        .Field("_doubleRewardSuffix", &GorbAdsLut::_doubleRewardSuffix)
        .Field("_noAdsToPlay", &GorbAdsLut::_noAdsToPlay);
}

// Shifting left by one doubles both amounts: 50 << 1 is 100 coins and 1 << 1 is 2 coupons.
std::vector<ItemPackUnit> GorbAdsLut::GetAdCoinAndCouponReward(bool doubleReward) {
    const int shift = doubleReward ? 1 : 0;
    return {ItemPackUnit(ItemCategory::Currency, "Coin", BaseCoinReward << shift),
            ItemPackUnit(ItemCategory::Currency, "AdCoupon", 1 << shift)};
}

std::vector<ItemPackUnit> GorbAdsLut::GetAdCouponReward(bool doubleReward) {
    return {ItemPackUnit(ItemCategory::Currency, "AdCoupon", doubleReward ? 2 : 1)};
}

void GorbAdsLut::SendCoinsAndCouponReward() {
    ShowAndGrant(GetAdCoinAndCouponReward(true), Instance().DoubleRewardSuffix());
}

void GorbAdsLut::SendCouponReward() {
    ShowAndGrant(GetAdCouponReward(true), Instance().DoubleRewardSuffix());
}

std::string GorbAdsLut::NoAdsToPlay() const {
    return JX::Shell::LocalizationManager::GetLocalizedStr(_noAdsToPlay);
}

std::string GorbAdsLut::DoubleRewardSuffix() const {
    return JX::Shell::LocalizationManager::GetLocalizedStr(_doubleRewardSuffix);
}

} // namespace MyGame::Ads

ENGINE_REGISTER(MyGame::Ads::GorbAdsLut)
