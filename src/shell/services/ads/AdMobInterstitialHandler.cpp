/*
 * Gives the shared handler its interstitial format and log wording, and shows the loaded ad.
 * Closing the ad reports success.
 */
#include "shell/services/ads/AdMobInterstitialHandler.h"

#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

namespace {

constexpr AdMobHandlerBase::Lines InterstitialLines{
    "interstitial ad failed to load an ad with error : {0}",
    "Interstitial ad loaded with response : {0}",
    "Interstitial ad paid {0} {1}.",
    "Interstitial ad recorded an impression.",
    "Interstitial ad was clicked.",
    "Interstitial ad full screen content opened.",
    "Interstitial ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : {0}",
};

} // namespace

AdMobInterstitialHandler::AdMobInterstitialHandler(std::string adUnitId)
    : AdMobHandlerBase(std::move(adUnitId), engine::services::AdFormat::Interstitial, InterstitialLines) {}

void AdMobInterstitialHandler::Show(AdShowCallback callback) {
    // A refused show is logged and returns without calling the callback.
    if (!CanShowAd()) {
        QV::Brel::Core::GameLogger::Log("AdMobInterstitialHandler", "Interstitial ad cannot be shown.");
        return;
    }
    // This copy keeps the ad alive through Show, even if an event reloads and resets the handler's
    // own pointer.
    std::shared_ptr<engine::services::LocalAd> ad = LoadedAd();
    // Attached before showing, so events raised during Show are heard.
    AttachShowEvents(std::move(callback), [] { return AdShowResult::Successful; });
    ad->Show();
}

} // namespace JX::Shell
