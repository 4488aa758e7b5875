#pragma once

#include <memory>
#include <string_view>

#include "shell/services/ads/IAdService.h"

namespace JX::Shell {

/// The game's ad facade over one ad service. Before Initialize there is no service: every check answers false
/// and every request does nothing.
class AdsManager {
public:
    static constexpr std::string_view ClassName = "AdsManager";

    // Starts a new ad service in place of any earlier one.
    static void Initialize();
    // Loads an ad of the type when the service is up and none is ready; otherwise the callback is never called.
    static void TryLoad(AdsType type, AdLoadCallback callback);
    static bool CanShowAd(AdsType type);
    // Shows a ready ad of the type; without one nothing happens and the callback is never called.
    static void TryShow(AdsType type, AdShowCallback callback);

    // For tests: the service in use, or none, and a way to put another in its place.
    static IAdService* Service() { return _adService.get(); }
    static void SetService(std::shared_ptr<IAdService> service) { _adService = std::move(service); }

private:
    static inline std::shared_ptr<IAdService> _adService;
};

} // namespace JX::Shell
