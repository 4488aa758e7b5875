/*
 * Trades one watched reward ad for coins and coupons. Showing the page asks for an ad to be loaded
 * and fills the two reward views; confirming either reports that no ad can play or starts one and
 * hides the page. The ad's outcome comes back to a static handler, which pays on success and
 * otherwise only logs the result.
 */
#include "farm/ads/UIGetCoinOrGemFromAds.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
// After the registry, which its templates use.
#include "engine/reflect/Codec.h"
#include "farm/ads/GorbAdsAdapter.h"
#include "farm/ads/GorbAdsLut.h"
#include "farm/superpage/UISuperPageManager.h"
#include "shell/mainui/MainUI.h"
#include "shell/services/ads/AdsManager.h"

namespace MyGame::Ads {

using JX::Shell::AdShowResult;
using JX::Shell::AdsType;

void UIGetCoinOrGemFromAds::Describe(engine::Type<UIGetCoinOrGemFromAds>& type) {
    type.Base<engine::Component>();
    DescribePage(type);
    type.Field("_playAdConfirmButton", &UIGetCoinOrGemFromAds::_playAdConfirmButton)
        .Field("_superPageButton", &UIGetCoinOrGemFromAds::_superPageButton)
        .Field("_coinRewardView", &UIGetCoinOrGemFromAds::_coinRewardView)
        .Field("_couponRewardView", &UIGetCoinOrGemFromAds::_couponRewardView);
}

void UIGetCoinOrGemFromAds::OnMade() {
    UISinglePage::OnMade();
    _playAdConfirmButton->OnClick.Add(this, &UIGetCoinOrGemFromAds::OnPlayAdConfirmButtonClicked);
    _superPageButton->OnClick.Add(this, &UIGetCoinOrGemFromAds::OnSuperPageButtonClicked);
}

void UIGetCoinOrGemFromAds::DoShow() {
    // The load is requested as the page opens, so that an ad may be ready by the time the player
    // confirms.
    JX::Shell::AdsManager::TryLoad(AdsType::Reward, {});
    // The offer shows the single amounts; a watched ad pays the doubled ones.
    const std::vector<JX::Items::ItemPackUnit> offer = GorbAdsLut::GetAdCoinAndCouponReward(false);
    // The list must hold at least two units, with coins first and coupons second.
    _coinRewardView->Config(offer[0], "");
    _couponRewardView->Config(offer[1], "");
    Show();
}

void UIGetCoinOrGemFromAds::OnPlayAdConfirmButtonClicked() {
    if (!GorbAdsAdapter::CanShowAd(AdsType::Reward)) {
        GorbAdsAdapter::ShowNoAdsToPlayPopLog();
        return;
    }
    // The handler is static and holds no pointer to this page, which is hidden right after the
    // request, whenever the result arrives.
    GorbAdsAdapter::TryShow(AdsType::Reward, std::string(AccessPoint), &UIGetCoinOrGemFromAds::OnAdResult);
    Hide();
}

void UIGetCoinOrGemFromAds::OnAdResult(AdShowResult result) {
    if (result == AdShowResult::Successful) {
        GorbAdsLut::SendCoinsAndCouponReward();
        return;
    }
    // A result without a listed name comes back as null, which must not reach the formatter.
    const char* name = engine::EnumToName(result);
    engine::Log::Debug("OnPlayAdConfirmButtonClicked: {}", name ? name : "");
}

void UIGetCoinOrGemFromAds::OnSuperPageButtonClicked() {
    JX::Shell::MainUI::ShowUISuperPageManager(true);
}

} // namespace MyGame::Ads

ENGINE_REGISTER(MyGame::Ads::UIGetCoinOrGemFromAds)
