#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/kernel/SingleDataAsset.h"
#include "shell/items/ItemPack.h"

namespace MyGame::Ads {

/// The rewards of ads: the texts that go with them, the testers' override of "is an ad ready", and the packs.
class GorbAdsLut : public JX::FromBrel::Utils::SingleDataAsset<GorbAdsLut> {
public:
    static void Describe(engine::Type<GorbAdsLut>& type);

    static constexpr std::string_view ClassName = "GorbAdsLut";
    static constexpr int BaseCoinReward = 50;

    // Coins, then ad coupons: 50 and 1, or 100 and 2 when doubled.
    static std::vector<JX::Items::ItemPackUnit> GetAdCoinAndCouponReward(bool doubleReward);
    static std::vector<JX::Items::ItemPackUnit> GetAdCouponReward(bool doubleReward);
    // Grants the doubled pack through the get-item log, each line followed by the double-reward suffix.
    static void SendCoinsAndCouponReward();
    static void SendCouponReward();

    std::string NoAdsToPlay() const;
    std::string DoubleRewardSuffix() const;

    // When set, CanShowAd answers TestModeCanShowAds instead of asking the ad service.
    bool UseTestOverride = false;
    bool TestModeCanShowAds = false;

private:
    // Keys of the string table.
    std::string _doubleRewardSuffix = "Ads.DoubleRewardSuffix";
    std::string _noAdsToPlay = "Ads.NoAdsToPlay";
};

} // namespace MyGame::Ads
