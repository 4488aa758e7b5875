#pragma once

#include "farm/records/HarvestLevel.h"

namespace MyGame::Farm {

/// What one harvest yields.
struct HarvestResult {
    Farm::HarvestLevel HarvestLevel = Farm::HarvestLevel::C;
    int HarvestCount = 0;
    // Coins.
    int SellingPrice = 0;

    friend bool operator==(const HarvestResult&, const HarvestResult&) = default;
};

} // namespace MyGame::Farm
