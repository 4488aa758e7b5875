#pragma once

#include <memory>
#include <string_view>

#include "shell/services/ads/IAdService.h"
#include "shell/services/ads/IAdUnit.h"

namespace JX::Shell {

/// The ad service over the device's ad network: starts the network, then keeps one handler per ad type.
class AdMobService : public IAdService, public std::enable_shared_from_this<AdMobService> {
public:
    static constexpr std::string_view ClassName = "AdMobService";

    // Starts the network's initialisation; the handlers exist once it has finished.
    static std::shared_ptr<AdMobService> Create();

    bool HasInitialized() const override { return _hasInitialized; }
    bool CanShowAd(AdsType type) const override;
    void Load(AdsType type, AdLoadCallback callback) override;
    void Show(AdsType type, AdShowCallback callback) override;

private:
    AdMobService() = default;
    void OnInitializationComplete();
    IAdUnit* HandlerOf(AdsType type) const;

    std::shared_ptr<IAdUnit> _interstitialHandler;
    std::shared_ptr<IAdUnit> _rewardHandler;
    bool _hasInitialized = false;
};

} // namespace JX::Shell
