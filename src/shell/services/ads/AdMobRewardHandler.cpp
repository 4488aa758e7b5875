/*
 * Shows a rewarded ad and reports success on closing if the reward was earned during that show.
 * The reward callback sets a flag, which is read when the ad closes.
 */
#include "shell/services/ads/AdMobRewardHandler.h"

#include <fmt/format.h>

#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

namespace {

constexpr AdMobHandlerBase::Lines RewardLines{
    "Rewarded ad failed to load an ad with error : {0}",
    "Rewarded ad loaded with response : {0}",
    "Rewarded ad paid {0} {1}.",
    "Rewarded ad recorded an impression.",
    "Rewarded ad was clicked.",
    "Rewarded ad full screen content opened.",
    "Rewarded ad full screen content closed.",
    "Rewarded ad failed to open full screen content with error : {0}",
};

} // namespace

AdMobRewardHandler::AdMobRewardHandler(std::string adUnitId)
    : AdMobHandlerBase(std::move(adUnitId), engine::services::AdFormat::Rewarded, RewardLines) {}

void AdMobRewardHandler::Show(AdShowCallback callback) {
    if (!CanShowAd()) return;
    std::shared_ptr<engine::services::LocalAd> ad = LoadedAd();
    // Held weakly because the handler owns the ad and the ad owns these callbacks; a strong
    // pointer would keep both alive in a cycle.
    std::weak_ptr<AdMobRewardHandler> weak = std::static_pointer_cast<AdMobRewardHandler>(shared_from_this());
    // Cleared for each show, so a reward from an earlier ad does not count for this one.
    _getReward = false;
    AttachShowEvents(std::move(callback), [weak] {
        std::shared_ptr<AdMobRewardHandler> self = weak.lock();
        // Closing before the reward gives Failed, as does a handler that no longer exists.
        return self && self->_getReward ? AdShowResult::Successful : AdShowResult::Failed;
    });
    ad->Show([weak](const engine::services::AdReward& reward) {
        QV::Brel::Core::GameLogger::Log("AdMobRewardHandler",
                                        fmt::format("User earned the reward : {0} {1}", reward.Amount, reward.Type));
        if (std::shared_ptr<AdMobRewardHandler> self = weak.lock()) self->_getReward = true;
    });
}

} // namespace JX::Shell
