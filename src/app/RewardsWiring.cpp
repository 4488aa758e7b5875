#include "app/RewardsWiring.h"

#include "farm/ads/GorbAdsAdapter.h"
#include "farm/ads/UIGetCoinOrGemFromAds.h"
#include "farm/dailypack/DailyRewardLut.h"
#include "farm/dailypack/UIDailyRewardManager.h"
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
}

} // namespace gorb
