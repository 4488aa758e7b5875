#pragma once

#include <string>

#include "engine/reflect/Type.h"

namespace MyGame::Farm::Data {

/// The saved state of one sown plot; a plot without a plant has no record.
struct LandData {
    static void Describe(engine::Type<LandData>& type);

    // The text form of the plot's scene-object id.
    std::string LandID;
    std::string PlantName;
    bool HasBeenWatered = false;
    // Both 0 to 1.
    float Humidity = 0.0f;
    float Health = 0.0f;
    // Growing time banked so far, as a span text such as "1.02:03:04.5000000".
    std::string LastSavedPassedGrowingTimeSpan;
    // UTC moment from which growing time counts again, "yyyy-MM-dd HH:mm:ss".
    std::string LastUpdateDataTimeString;

    friend bool operator==(const LandData&, const LandData&) = default;
};

} // namespace MyGame::Farm::Data
