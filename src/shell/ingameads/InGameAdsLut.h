#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "framework/kernel/SingleDataAsset.h"

namespace JX::Shell {

/// One piece of the game's own promotional content and how long the player watches it for the reward.
struct AdsConfig {
    static void Describe(engine::Type<AdsConfig>& type);

    engine::Asset<engine::Template> AdContent;
    int WatchToGetRewardDuration = 0;
};

/// The in-game reward ad's contents (`tables/InGameAdsLut`); the page shows the first.
class InGameAdsLut : public FromBrel::Utils::SingleDataAsset<InGameAdsLut> {
public:
    static void Describe(engine::Type<InGameAdsLut>& type);

    std::vector<JX::Shell::AdsConfig> AdsConfig;
};

} // namespace JX::Shell
