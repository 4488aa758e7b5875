/*
 * Connects ads, daily rewards and coupon rewards to the shop, the wallet, the camera, the scene
 * root and the currency button. Rewarded ads go through GorbAdsAdapter: the scene root and the
 * shop can both ask for a load, and the shop can also ask whether an ad can be shown, show it and
 * hear the outcome through a callback.
 */
#include "app/RewardsWiring.h"

#include "engine/reflect/Registry.h"
// After the registry, which its templates use.
#include "engine/reflect/Codec.h"
#include "farm/ads/GorbAdsAdapter.h"
#include "farm/ads/GorbAdsLut.h"
#include "farm/ads/UIGetCoinOrGemFromAds.h"
#include "farm/dailypack/DailyRewardLut.h"
#include "farm/dailypack/UIDailyRewardManager.h"
#include "farm/shop/ShopLinks.h"
#include "farm/superpage/UISuperPageManager.h"
#include "farm/wallet/UIPurchaseConfirmPopOut.h"
#include "scene/camera/CameraLinks.h"
#include "scene/root/SceneRootServices.h"
#include "shell/guide/units/UICurrencyButton.h"
#include "shell/mainui/MainUI.h"

namespace gorb {

void WireRewards() {
    using JX::Shell::MainUI;
    JX::Shell::UICurrencyButtonLinks::Current().ShowUISuperPageManager = [](bool toEnd) {
        MainUI::ShowUISuperPageManager(toEnd);
    };
    MyGame::Wallet::UIPurchaseConfirmPopOut::ShowGetCoinOrGemFromAds = [] { MainUI::ShowGetCoinOrGemFromAds(); };
    QV::Brel::Core::CameraLinks::Current().CheckDailyReward = [](bool force) {
        MyGame::DailyPack::DailyRewardLut::TryPopOut(force);
    };
    QV::Brel::Core::SceneRootServices::Current().PreloadRewardAd = [] {
        MyGame::Ads::GorbAdsAdapter::TryLoad(JX::Shell::AdsType::Reward);
    };

    using JX::Shell::AdsType;
    using MyGame::Ads::GorbAdsAdapter;
    MyGame::Shop::ShopLinks& shop = MyGame::Shop::ShopLinks::Current();
    shop.TryLoadRewardAd = [] { GorbAdsAdapter::TryLoad(AdsType::Reward); };
    shop.CanShowRewardAd = [] { return GorbAdsAdapter::CanShowAd(AdsType::Reward); };
    shop.ShowRewardAd = [](const std::string& accessPoint,
                           std::function<void(bool watched, const std::string& result)> callback) {
        // The callback is moved into the lambda given to the adapter, so it lives as long as that
        // lambda does, even after this hook has returned.
        GorbAdsAdapter::TryShow(AdsType::Reward, accessPoint,
                                [callback = std::move(callback)](JX::Shell::AdShowResult r) {
                                    // The name may be null, and a std::string must not be built
                                    // from a null pointer, so an empty text takes its place.
                                    const char* name = engine::EnumToName(r);
                                    // Only Successful counts as watched; every other result
                                    // arrives as false, with its name as the text.
                                    if (callback) callback(r == JX::Shell::AdShowResult::Successful, name ? name : "");
                                });
    };
    shop.ShowNoAdsToPlayPopLog = [] { GorbAdsAdapter::ShowNoAdsToPlayPopLog(); };
    shop.SendCouponReward = [] { MyGame::Ads::GorbAdsLut::SendCouponReward(); };
}

} // namespace gorb
