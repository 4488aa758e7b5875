/*
 * Opens the super page, handles its tiles and pays out for a watched ad. DoShow runs the show
 * steps, places the scroll and may bring up the login guide. Tiles report their clicks as text to
 * OnClick, which opens a panel or starts a reward ad. The ad's outcome comes back in OnAdResult.
 */
#include "farm/superpage/UISuperPageManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
// After the registry, which its templates use.
#include "engine/reflect/Codec.h"
#include "farm/ads/GorbAdsAdapter.h"
#include "farm/ads/GorbAdsLut.h"
#include "farm/records/PriceUnit.h"
#include "shell/account/UIAccountCenter.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/mainui/MainUI.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/settings/UIGameSettingsPanel.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::SuperPage {

using JX::Shell::AdShowResult;
using JX::Shell::AdsType;
using JX::Shell::GameAudioLut;
using JX::Shell::UIMessageCenter;
using MyGame::Ads::GorbAdsAdapter;

void UISuperPageManager::Describe(engine::Type<UISuperPageManager>& type) {
    type.Base<engine::Component>();
    DescribePage(type);
    type.Field("_scrollRect", &UISuperPageManager::_scrollRect);
}

void UISuperPageManager::DoShow(bool toEnd) {
    OnShowInternal();
    // Vertical 0 is the bottom of the content.
    if (_scrollRect) {
        // The current position is read first so that only the vertical part changes; toEnd gives
        // 0, otherwise the page starts at the top with 1.
        engine::Vector2 position = _scrollRect->NormalizedPosition();
        position.y = toEnd ? 0.0f : 1.0f;
        _scrollRect->SetNormalizedPosition(position);
    }
    JX::Shell::GuideManager::TryShowGuildDialog(JX::Shell::GuideMessage::S71_SuperPage_RecommandLogin);
}

void UISuperPageManager::OnShowInternal() {
    UISinglePage::OnShowInternal();
    // Cleared before the badge message goes out, so a badge that checks the flag in response
    // already sees the visit as made.
    if (auto& record = JX::Data::GeneralDataManager::Data) record->UserNotificationData.HasNewInSuperPage = false;
    UIMessageCenter::Instance().Send(UIMessageCenter::UpdateNotificationBadgeUI);
    JX::Shell::MyAnalyticsManager::Record_UI_Enter(JX::Shell::UIModule::SuperPage);
    GameAudioLut::SetSceneSoundActive(false);
    GameAudioLut::Play(JX::Shell::UISound::SuperPage_Show);
    // Loading starts when the page opens, so an ad has time to become ready before the ad tile is
    // clicked.
    GorbAdsAdapter::TryLoad(AdsType::Reward);
    UIMessageCenter::Instance().Send(UIMessageCenter::OnCurrencyChanged, true, MyGame::Wallet::PriceType::All);
}

void UISuperPageManager::OnHideInternal() {
    UISinglePage::OnHideInternal();
    // Turns the scene sound back on after OnShowInternal switched it off.
    GameAudioLut::SetSceneSoundActive(true);
}

void UISuperPageManager::OnClick(const std::string& msg) {
    // The text must match one of the tile names exactly; any other message is only logged and
    // opens nothing.
    if (msg == AccountCenterTile) {
        JX::Shell::MainUI::ShowUIAccountCenterPanel();
    } else if (msg == SettingsTile) {
        JX::Shell::MainUI::ShowUIGameSettingsPanel();
    } else if (msg == WatchAdTile) {
        // An ad may not be ready yet, and then the player is told so instead of getting no answer
        // to the click.
        if (GorbAdsAdapter::CanShowAd(AdsType::Reward)) {
            // The handler is passed without a page instance, so the payout does not use this
            // page's state.
            GorbAdsAdapter::TryShow(AdsType::Reward, std::string(AccessPoint), &UISuperPageManager::OnAdResult);
        } else {
            GorbAdsAdapter::ShowNoAdsToPlayPopLog();
            engine::Log::Error("No Ads To play");
        }
    } else {
        engine::Log::Error("{}", msg);
    }
}

void UISuperPageManager::OnAdResult(AdShowResult result) {
    engine::Log::Debug("{}: ad result {}", ClassName, static_cast<int>(result));
    // Only a successful result pays the reward; any other outcome leaves just the debug line.
    if (result == AdShowResult::Successful) MyGame::Ads::GorbAdsLut::SendCoinsAndCouponReward();
}

} // namespace MyGame::SuperPage

ENGINE_REGISTER(MyGame::SuperPage::UISuperPageManager)
