/*
 * Binds the in-game ad table and its entries to the field names used in content.
 */
#include "shell/ingameads/InGameAdsLut.h"

#include "engine/reflect/Type.h"

namespace JX::Shell {

// These strings are content keys, so renaming one means changing the table's data too.
void AdsConfig::Describe(engine::Type<AdsConfig>& type) {
    type.Field("AdContent", &AdsConfig::AdContent)
        .Field("WatchToGetRewardDuration", &AdsConfig::WatchToGetRewardDuration);
}

void InGameAdsLut::Describe(engine::Type<InGameAdsLut>& type) {
    type.Base<engine::DataAsset>().Field("AdsConfig", &InGameAdsLut::AdsConfig);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::AdsConfig)
ENGINE_REGISTER(JX::Shell::InGameAdsLut)
