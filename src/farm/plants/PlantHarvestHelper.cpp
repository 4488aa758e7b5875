/*
 * Turns a plot's health into a harvest: health picks the grade, the grade picks a count range, and
 * the drawn count is priced. Nothing is stored, and the only randomness is the count draw.
 */
#include "farm/plants/PlantHarvestHelper.h"

#include <cstdint>
#include <limits>

#include "engine/core/Random.h"
#include "farm/plants/PlantLut.h"

namespace MyGame::Farm {

HarvestLevel PlantHarvestHelper::GetHarvestLevel(float health) {
    if (health >= 0.8f) return HarvestLevel::S;
    if (health >= 0.6f) return HarvestLevel::A;
    if (health >= 0.4f) return HarvestLevel::B;
    return HarvestLevel::C;
}

int PlantHarvestHelper::GetStarsFromHarvestLevel(HarvestLevel level) {
    switch (level) {
    case HarvestLevel::S: return 3;
    case HarvestLevel::A: return 2;
    case HarvestLevel::B: return 1;
    case HarvestLevel::C: return 1;
    }
    // Reached only by a value outside the four grades.
    return 0;
}

int PlantHarvestHelper::GetHarvestCount(const PlantConfig& config, HarvestLevel harvestLevel) {
    const engine::Vector2Int range = config.HarvestRange(harvestLevel);
    // The upper bound is exclusive; equal bounds give the lower.
    return engine::Random::Range(range.x, range.y);
}

int PlantHarvestHelper::GetHarvestCount(const Data::LandData& plantData, HarvestLevel harvestLevel) {
    const PlantConfig* config = PlantLut::Instance().GetConfig(plantData.PlantName);
    return config ? GetHarvestCount(*config, harvestLevel) : 0;
}

int PlantHarvestHelper::SellingPrice(const Data::LandData& plantData, int count) {
    const PlantConfig* config = PlantLut::Instance().GetConfig(plantData.PlantName);
    if (!config) return 0;
    // The product is taken in 64 bits because int could overflow: 3,000,000 x 1,000 is
    // 3,000,000,000, which is then cut to 2,147,483,647.
    const std::int64_t coins = static_cast<std::int64_t>(count) * config->SellingUnitPrice;
    if (coins > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (coins < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(coins);
}

// The count is drawn once and then priced, so the price belongs to the count in the same result;
// calling GetHarvestCount again would draw another.
HarvestResult PlantHarvestHelper::GetHarvestResult(const Data::LandData& plantData) {
    HarvestResult result;
    result.HarvestLevel = GetHarvestLevel(plantData.Health);
    result.HarvestCount = GetHarvestCount(plantData, result.HarvestLevel);
    result.SellingPrice = SellingPrice(plantData, result.HarvestCount);
    return result;
}

// At exactly 0.8 the grade is already S, but the harvest is not golden.
bool PlantHarvestQualityHelper::IsGoldenQuality(const Data::LandData& plantData) {
    return plantData.Health > 0.8f;
}

} // namespace MyGame::Farm
