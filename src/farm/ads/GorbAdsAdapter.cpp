/*
 * Stands between the game and the ad service. Loading and readiness pass through, apart from the
 * testers' override; TryShow records the request, mutes the game, and on success counts the ad and
 * announces it before the caller's callback runs. The count goes into the player record that the
 * achievements read, which is how watching ads completes them.
 */
#include "farm/ads/GorbAdsAdapter.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
// After the registry, which its templates use.
#include "engine/reflect/Codec.h"
#include "farm/ads/GorbAdsLut.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/popouts/log/UILogger.h"
#include "shell/services/ads/AdsManager.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Ads {

using JX::Shell::AdShowResult;
using JX::Shell::AdsManager;
using JX::Shell::AdsType;
using JX::Shell::GameAudioLut;

bool GorbAdsAdapter::CanShowAd(AdsType adType) {
    const GorbAdsLut& lut = GorbAdsLut::Instance();
    // The override changes this answer only; TryShow asks the service itself, so a forced true can
    // still end there with a warning and no ad.
    if (lut.UseTestOverride) return lut.TestModeCanShowAds;
    return AdsManager::CanShowAd(adType);
}

void GorbAdsAdapter::TryLoad(AdsType adType, JX::Shell::AdLoadCallback callback) {
    AdsManager::TryLoad(adType, std::move(callback));
}

void GorbAdsAdapter::TryShow(AdsType adType, const std::string& accessPoint, JX::Shell::AdShowCallback callback) {
    // Recorded before the readiness check, so requests that find no ad are included.
    JX::Shell::MyAnalyticsManager::Record_Want_To_Play_Ad(adType, accessPoint);
    // The service shows nothing and never answers without a ready ad, so muting then would leave the game silent.
    if (!AdsManager::CanShowAd(adType)) {
        engine::Log::Warning("{}: no {} ad is ready for {}", ClassName, engine::EnumToName(adType), accessPoint);
        return;
    }
    GameAudioLut::TempSetAudioActive(false);
    AdsManager::TryShow(adType, [callback = std::move(callback)](AdShowResult result) {
        if (result == AdShowResult::Successful) {
            if (auto& record = JX::Data::GeneralDataManager::Data) ++record->UserAchievementData.WatchedRewardAds;
            // Sent after the count goes up, so a badge that rechecks on this message sees the new
            // total.
            JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::UpdateNotificationBadgeUI);
        }
        // Runs whatever the result, so the caller has to check for Successful.
        if (callback) callback(result);
        GameAudioLut::TempSetAudioActive(true);
    });
}

void GorbAdsAdapter::ShowNoAdsToPlayPopLog() {
    const std::string text = GorbAdsLut::Instance().NoAdsToPlay();
    // Without a logger the text is dropped.
    if (engine::Ref<JX::Shell::PopOuts::UILogger> logger = JX::Shell::PopOuts::UILogger::Instance()) logger->Log(text);
}

void GorbAdsAdapter::Initialize() {
    AdsManager::Initialize();
}

} // namespace MyGame::Ads
