#pragma once

#include "shell/services/ads/AdMobHandlerBase.h"

namespace JX::Shell {

/// Full-screen ads between moments of play; a shown one that closes counts as seen.
class AdMobInterstitialHandler : public AdMobHandlerBase {
public:
    explicit AdMobInterstitialHandler(std::string adUnitId);

    void Show(AdShowCallback callback) override;
};

} // namespace JX::Shell
