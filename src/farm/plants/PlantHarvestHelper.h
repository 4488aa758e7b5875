#pragma once

#include "farm/plants/HarvestResult.h"
#include "farm/records/LandData.h"

namespace MyGame::Farm {

struct PlantConfig;

/// The harvest rules: health gives the grade, the grade gives stars and a count range, the count gives coins.
class PlantHarvestHelper {
public:
    // 0.8 and up S, 0.6 A, 0.4 B, below C.
    static HarvestLevel GetHarvestLevel(float health);
    // S 3, A 2, B 1, C 1.
    static int GetStarsFromHarvestLevel(HarvestLevel level);
    // A fresh draw from the grade's range of the record's plant; 0 when the table lacks the plant.
    static int GetHarvestCount(const Data::LandData& plantData, HarvestLevel harvestLevel);
    static int GetHarvestCount(const PlantConfig& config, HarvestLevel harvestLevel);
    // Count x the plant's unit price, saturating; 0 when the table lacks the plant.
    static int SellingPrice(const Data::LandData& plantData, int count);
    // Draws a new count each call.
    static HarvestResult GetHarvestResult(const Data::LandData& plantData);
};

/// Whether a harvest counts as golden in the collection.
class PlantHarvestQualityHelper {
public:
    // Health strictly above 0.8.
    static bool IsGoldenQuality(const Data::LandData& plantData);
};

} // namespace MyGame::Farm
