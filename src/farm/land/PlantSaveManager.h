#pragma once

#include <string_view>

#include "farm/records/LandData.h"

namespace MyGame::Farm {

/// The saved list of plot records in the player record.
class PlantSaveManager {
public:
    using LandData = Data::LandData;

    // The first record of the plot, or none. The pointer lasts until the list next changes.
    static LandData* TryGetUserPlantData(std::string_view landID);
    static bool TryGetUserPlantData(std::string_view landID, LandData& data);
    static void Add(const LandData& data);
    // The first record with that plot id; false when there is none.
    static bool Remove(std::string_view landID);
};

} // namespace MyGame::Farm
