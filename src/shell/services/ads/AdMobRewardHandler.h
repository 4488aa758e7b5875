#pragma once

#include "shell/services/ads/AdMobHandlerBase.h"

namespace JX::Shell {

/// Rewarded ads: a show counts as Successful only when the player earned the reward before it closed.
class AdMobRewardHandler : public AdMobHandlerBase {
public:
    explicit AdMobRewardHandler(std::string adUnitId);

    void Show(AdShowCallback callback) override;

private:
    bool _getReward = false;
};

} // namespace JX::Shell
