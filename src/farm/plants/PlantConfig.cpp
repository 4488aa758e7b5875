/*
 * Holds one plant's table row and answers questions about its humidity bands, harvest ranges and
 * drying time. Both band tables are keyed by the enum value's name and start out filled with
 * defaults. Reads go through HumidInfo and HarvestRange, which fall back to the same defaults when
 * a key is absent, so callers get a value for every level.
 */
#include "farm/plants/PlantConfig.h"

#include <cmath>

#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"
#include "engine/vector/VectorSprite.h"
#include "shell/locale/LocalizationManager.h"

namespace MyGame::Farm {

void PlantConfig::HumidLevelInfo::Describe(engine::Type<HumidLevelInfo>& type) {
    type.Field("Threshold", &HumidLevelInfo::Threshold)
        .Field("HealthIncreaseSpeed", &HumidLevelInfo::HealthIncreaseSpeed);
}

void PlantConfig::Describe(engine::Type<PlantConfig>& type) {
    type.Field("PlantName", &PlantConfig::PlantName)
        .Field("TemplatePath", &PlantConfig::TemplatePath)
        .Field("WaterHumidDecreasePerSec", &PlantConfig::WaterHumidDecreasePerSec)
        .Field("HumidLevelConf", &PlantConfig::HumidLevelConf)
        .Field("HarvestLevelConf", &PlantConfig::HarvestLevelConf)
        .Field("HarvestFxScaleSizeRange", &PlantConfig::HarvestFxScaleSizeRange)
        .Field("PlantGrowTimeSpanLong", &PlantConfig::PlantGrowTimeSpanLong)
        .Field("SellingUnitPrice", &PlantConfig::SellingUnitPrice)
        .Field("SeedIcon", &PlantConfig::SeedIcon)
        .Field("SeedBagIcon", &PlantConfig::SeedBagIcon)
        .Field("PlantIcon", &PlantConfig::PlantIcon)
        .Field("Tag1", &PlantConfig::Tag1)
        .Field("Tag2", &PlantConfig::Tag2)
        .Field("RewardGiftFurnitureID", &PlantConfig::RewardGiftFurnitureID)
        .Field("ShopSeedSellingPrice", &PlantConfig::ShopSeedSellingPrice);
}

// The keys come from the enum descriptions, so renaming a level there makes lookups miss rows
// stored under the old name and use the defaults.
PlantConfig::PlantConfig() {
    for (HumidLevel level :
         {HumidLevel::OverWatered, HumidLevel::Best, HumidLevel::Good, HumidLevel::Thirsty, HumidLevel::ExtremeThirsty})
        HumidLevelConf[engine::EnumToName(level)] = DefaultHumidInfo(level);
    for (HarvestLevel level : {HarvestLevel::S, HarvestLevel::A, HarvestLevel::B, HarvestLevel::C})
        HarvestLevelConf[engine::EnumToName(level)] = DefaultHarvestRange(level);
}

// Each pair is threshold, then health speed. The thresholds fall from wettest to driest, and each
// is the humidity at which drying soil counts as having reached that level. Too much water costs
// health, at -0.01.
PlantConfig::HumidLevelInfo PlantConfig::DefaultHumidInfo(HumidLevel level) {
    switch (level) {
    case HumidLevel::OverWatered: return {0.8f, -0.01f};
    case HumidLevel::Best: return {0.6f, 0.02f};
    case HumidLevel::Good: return {0.4f, 0.01f};
    case HumidLevel::Thirsty: return {0.2f, 0.0001f};
    case HumidLevel::ExtremeThirsty: return {0.0f, 0.0f};
    }
    return {};
}

engine::Vector2Int PlantConfig::DefaultHarvestRange(HarvestLevel level) {
    switch (level) {
    case HarvestLevel::S: return {3, 5};
    case HarvestLevel::A: return {2, 3};
    case HarvestLevel::B: return {1, 2};
    case HarvestLevel::C: return {1, 1};
    }
    // Reached just for a value outside the enum; it yields the same range as level C.
    return {1, 1};
}

// Returns a copy, so the result stays valid when the table changes later.
PlantConfig::HumidLevelInfo PlantConfig::HumidInfo(HumidLevel level) const {
    const HumidLevelInfo* info = HumidLevelConf.Find(engine::EnumToName(level));
    return info ? *info : DefaultHumidInfo(level);
}

engine::Vector2Int PlantConfig::HarvestRange(HarvestLevel level) const {
    const engine::Vector2Int* range = HarvestLevelConf.Find(engine::EnumToName(level));
    return range ? *range : DefaultHarvestRange(level);
}

// The plant name is part of the text key: a PlantName of "Rose" looks up "#PlantName_Rose".
std::string PlantConfig::GetLocalizedPlantName() const {
    return JX::Shell::LocalizationManager::GetLocalizedStr("#PlantName_" + PlantName);
}

// Counts falling humidity only, at a constant drying rate. Soil already at or below the threshold
// gives zero, even when the level asked for is wetter: 0.5 towards Best at 0.6 takes no time. This
// test comes before the one on the rate, so soil that never dries also gives zero there.
engine::TimeSpan PlantConfig::GetSecondsToReachHumidLevel(float currentHumid, HumidLevel toLevel) const {
    const float threshold = HumidInfo(toLevel).Threshold;
    if (currentHumid <= threshold) return engine::TimeSpan::Zero();
    // Soil that does not dry never gets there; a division would give infinity or a negative time.
    if (!(WaterHumidDecreasePerSec > 0.0f)) return engine::TimeSpan::MaxValue();
    // From 0.9 to Good at 0.4, drying 0.01 per second, this gives 50 seconds.
    const float seconds = (currentHumid - threshold) / WaterHumidDecreasePerSec;
    return engine::TimeSpan::FromSeconds(seconds);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::PlantConfig::HumidLevelInfo)
ENGINE_REGISTER(MyGame::Farm::PlantConfig)
