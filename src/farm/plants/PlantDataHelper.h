#pragma once

#include <string>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"
#include "farm/plants/HumidLevel.h"
#include "farm/records/LandData.h"

namespace MyGame::Farm {

struct PlantConfig;

/// The growth rules over one plot's record: progress is read off the game clock, humidity and health move in
/// one-second steps. A record whose plant the table lacks reads as not growing and is left as it is.
class PlantDataHelper {
public:
    using LandData = Data::LandData;

    static LandData CreateNewPlantData(const std::string& landID, const std::string& plantName);

    // 0 to 1; 0 until the first watering.
    static float GetNewProgress(const LandData& data);
    static HumidLevel GetNewHumidLevel(const LandData& data);
    // Health change per step at the record's humidity.
    static float GetNewHealthIncreaseSpeed(const LandData& data);
    static float GetNewHumidValue(const LandData& data) { return data.Humidity; }
    static float GetNewHealthValue(const LandData& data) { return data.Health; }

    // One second of drying and of the health trend that follows.
    static void UpdateOneSec(LandData& data);
    // Runs the one-second steps missed since the record's stamp, at most as many as growing time is left.
    static void SettleData(LandData& data);

    // Grow time less the banked growing time; negative once more is banked.
    static engine::TimeSpan GetLeftTimeSpanFromLastUpdatedTime(const LandData& data);
    // Never below zero; zero for an unreadable stamp.
    static engine::TimeSpan GetLeftTimeSpanFromNow(const LandData& data);

    // Banks the growing time since the stamp and restamps now; run before a save and on pause.
    static void FoldGrowingTime(LandData& data);
    // The first watering: growing time starts counting now.
    static void MarkWatered(LandData& data);
    // One frame of pouring: humidity rises by `deltaSeconds` x `waterSpeed`, within 0 to 1.
    static void Water(LandData& data, float deltaSeconds, float waterSpeed);

    // The record's stamp; the largest date when it does not read.
    static engine::DateTime LastUpdateDataTime(const LandData& data);
    // Whole seconds only: the fraction of the second is dropped.
    static void SetLastUpdateDataTime(LandData& data, engine::DateTime time);
    // The banked growing time; the largest span when it does not read.
    static engine::TimeSpan LastSavedPassedGrowingDuration(const LandData& data);
    static void SetLastSavedPassedGrowingDuration(LandData& data, engine::TimeSpan span);

    // Whether a progress counts as ripe, by the engine's approximate float equality with 1.
    static bool IsRipe(float progress);

    // The same rules with the config in hand.
    static float GetProgress(const LandData& data, const PlantConfig& config);
    static HumidLevel GetHumidLevel(float humidity, const PlantConfig& config);
    static void UpdateOneSec(LandData& data, const PlantConfig& config);
    static void SettleData(LandData& data, const PlantConfig& config);
};

} // namespace MyGame::Farm
