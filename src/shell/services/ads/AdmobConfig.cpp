/*
 * Binds the ad settings to their field names and picks the ad unit for the running platform. The
 * choice goes by platform first and then by IsAdsTestMode, and it is made anew on each call.
 * AdMobService asks for both ids once, when the network is ready, and builds its handlers with
 * them.
 */
#include "shell/services/ads/AdmobConfig.h"

#include "scene/kernel/BuildConfig.h"

namespace JX::Shell {

using QV::Brel::Core::BuildConfig;
using QV::Brel::Core::Platform;

// ForceAdmobDebugDevicesToBeEEA is left out because it is a static switch of the run, not a field
// of the asset.
void AdmobConfig::Describe(engine::Type<AdmobConfig>& type) {
    type.Field("IsAdMobEnabled", &AdmobConfig::IsAdMobEnabled)
        .Field("IsAdsTestMode", &AdmobConfig::IsAdsTestMode)
        .Field("TestModeCanShowAds", &AdmobConfig::TestModeCanShowAds)
        .Field("GoogleAppId", &AdmobConfig::GoogleAppId)
        .Field("IOSAppId", &AdmobConfig::IOSAppId)
        .Field("GoogleInterstitialId", &AdmobConfig::GoogleInterstitialId)
        .Field("GoogleRewardVideoId", &AdmobConfig::GoogleRewardVideoId)
        .Field("IOSInterstitialId", &AdmobConfig::IOSInterstitialId)
        .Field("IOSRewardVideoId", &AdmobConfig::IOSRewardVideoId)
        .Field("GoogleBannerId", &AdmobConfig::GoogleBannerId)
        .Field("IOSBannerId", &AdmobConfig::IOSBannerId)
        .Field("TestGoogleInterstitialId", &AdmobConfig::TestGoogleInterstitialId)
        .Field("TestGoogleRewardVideoId", &AdmobConfig::TestGoogleRewardVideoId)
        .Field("TestIOSInterstitialId", &AdmobConfig::TestIOSInterstitialId)
        .Field("TestIOSRewardVideoId", &AdmobConfig::TestIOSRewardVideoId)
        .Field("TestGoogleBannerId", &AdmobConfig::TestGoogleBannerId)
        .Field("TestIOSBannerId", &AdmobConfig::TestIOSBannerId)
        .Field("ConsentTestDeviceIds", &AdmobConfig::ConsentTestDeviceIds);
}

// On iOS with IsAdsTestMode true this gives TestIOSInterstitialId; on Android with it false,
// GoogleInterstitialId. An id left unset comes back empty, with no fallback to the other set.
std::string AdmobConfig::InterstitialId() const {
    const BuildConfig& build = BuildConfig::Instance();
    if (build.CurrentPlatform == Platform::IOS) return IsAdsTestMode ? TestIOSInterstitialId : IOSInterstitialId;
    if (build.IsCurrentPlatformAndroid()) return IsAdsTestMode ? TestGoogleInterstitialId : GoogleInterstitialId;
    return {};
}

// Same choice as InterstitialId, over the reward units.
std::string AdmobConfig::RewardVideoId() const {
    const BuildConfig& build = BuildConfig::Instance();
    if (build.CurrentPlatform == Platform::IOS) return IsAdsTestMode ? TestIOSRewardVideoId : IOSRewardVideoId;
    if (build.IsCurrentPlatformAndroid()) return IsAdsTestMode ? TestGoogleRewardVideoId : GoogleRewardVideoId;
    return {};
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::AdmobConfig)
