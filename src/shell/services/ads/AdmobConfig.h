#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Type.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleDataAsset.h"

namespace JX::Shell {

/// The ad settings of the build: the game's ad units per platform, the network's test units, and the switches
/// that the test mode flips.
class AdmobConfig : public FromBrel::Utils::SingleDataAsset<AdmobConfig> {
public:
    static void Describe(engine::Type<AdmobConfig>& type);

    // One value a run, never stored: the consent step asks as if the test devices stood where consent is required.
    static inline bool ForceAdmobDebugDevicesToBeEEA = false;

    // The unit of the running platform, the test one in test mode; empty on a platform without ads.
    std::string InterstitialId() const;
    std::string RewardVideoId() const;

    bool IsAdMobEnabled = true;
    bool IsAdsTestMode = false;
    bool TestModeCanShowAds = true;
    std::string GoogleAppId;
    std::string IOSAppId;
    std::string GoogleInterstitialId;
    std::string GoogleRewardVideoId;
    std::string IOSInterstitialId;
    std::string IOSRewardVideoId;
    std::string GoogleBannerId = "not set";
    std::string IOSBannerId = "not set";
    std::string TestGoogleInterstitialId;
    std::string TestGoogleRewardVideoId;
    std::string TestIOSInterstitialId;
    std::string TestIOSRewardVideoId;
    std::string TestGoogleBannerId;
    std::string TestIOSBannerId;
    // Hashed ids of the testers' devices for the consent step's debug settings.
    std::vector<std::string> ConsentTestDeviceIds;
};

} // namespace JX::Shell
