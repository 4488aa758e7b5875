#pragma once

#include <functional>
#include <string>

#include "farm/records/PriceUnit.h"

namespace MyGame::Shop {

/// What the shop asks of the reward ads and the main UI's pop-outs, which the app wires as they exist. An entry left
/// empty does nothing, and a question it cannot ask is answered no.
struct ShopLinks {
    // Preloads a reward ad, without waiting for it.
    std::function<void()> TryLoadRewardAd;
    std::function<bool()> CanShowRewardAd;
    // Shows a reward ad for the access point; the callback hears whether it was watched to the end and the result's
    // name.
    std::function<void(const std::string& accessPoint, std::function<void(bool watched, const std::string& result)>)>
        ShowRewardAd;
    std::function<void()> ShowNoAdsToPlayPopLog;
    // The coupon-only reward of a watched ad.
    std::function<void()> SendCouponReward;
    // The offer of coins and ad coupons for a reward ad.
    std::function<void()> ShowGetCoinOrGemFromAds;
    // The shell's purchase confirmation under the shop's pop-out layer.
    std::function<void(const std::string& title, const Wallet::PriceUnit& price, std::function<void(bool)> callback,
                       const std::string& reason)>
        ShopPurchaseConfirmPopOut;
    // The new-item pop-out with one seed, which grants it.
    std::function<void(const std::string& seedName)> ShowGetSeedPopOut;

    static ShopLinks& Current();
};

} // namespace MyGame::Shop
