#pragma once

#include <string>
#include <string_view>

#include "shell/services/ads/AdsType.h"

namespace MyGame::Ads {

/// The game's door to reward ads: whether one can show (with the testers' override), preloading, showing one
/// with its analytics and muted audio, and counting every ad watched to the end in the player record.
class GorbAdsAdapter {
public:
    static constexpr std::string_view ClassName = "GorbAdsAdapter";

    static bool CanShowAd(JX::Shell::AdsType adType);
    // `callback` may be empty.
    static void TryLoad(JX::Shell::AdsType adType, JX::Shell::AdLoadCallback callback = {});
    // `accessPoint` names the button that asked, for analytics. A watched ad is counted before `callback` runs;
    // the audio comes back after it. When the service has no ad to show, audio is left on and nothing calls back.
    static void TryShow(JX::Shell::AdsType adType, const std::string& accessPoint, JX::Shell::AdShowCallback callback);
    static void ShowNoAdsToPlayPopLog();
    static void Initialize();
};

} // namespace MyGame::Ads
