#pragma once

#include <string>

#include "engine/reflect/Type.h"

namespace MyGame::Farm::Data {

/// A per-plant tally of sowings and harvests; kept as a record type, though no part of the game fills it yet.
struct UserPlantRecordData {
    static void Describe(engine::Type<UserPlantRecordData>& type);

    std::string PlantName;
    int PlantedTimesCount = 0;
    bool HasHarvested = false;
    bool HasHarvestedGoldenQuality = false;

    friend bool operator==(const UserPlantRecordData&, const UserPlantRecordData&) = default;
};

} // namespace MyGame::Farm::Data
