#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/services/Ads.h"
#include "shell/services/ads/IAdUnit.h"

namespace JX::Shell {

/// What the interstitial and rewarded handlers share: one ad loaded ahead, its show events logged, and a new ad
/// asked for once it has closed or failed to open.
class AdMobHandlerBase : public IAdUnit, public std::enable_shared_from_this<AdMobHandlerBase> {
public:
    // The log lines of one kind of ad, each with its own wording.
    struct Lines {
        std::string_view LoadFailure, Loaded, Paid, Impression, Clicked, Opened, Closed, OpenFailure;
    };

    AdMobHandlerBase(std::string adUnitId, engine::services::AdFormat format, const Lines& lines);

    bool CanShowAd() const override;
    void Load(AdLoadCallback callback) override;

    const std::string& AdUnitId() const { return _adUnitId; }

protected:
    // Hooks the show's events to the loaded ad; `closedResult` is asked when the ad closes.
    void AttachShowEvents(AdShowCallback callback, std::function<AdShowResult()> closedResult);
    const std::shared_ptr<engine::services::LocalAd>& LoadedAd() const { return _ad; }

private:
    void OnLoaded(std::shared_ptr<engine::services::LocalAd> ad, AdLoadCallback callback);

    std::string _adUnitId;
    engine::services::AdFormat _format;
    const Lines& _lines;
    std::shared_ptr<engine::services::LocalAd> _ad;
    // Counts loads, so that the answer of a load that a newer one replaced is dropped.
    int _loadGeneration = 0;
};

} // namespace JX::Shell
