/*
 * Computes progress, humidity band and health from a plot's record and its config row, keeping no
 * state of its own. Growing time is the banked span plus the time since the stamp, so progress
 * needs no ticking, while humidity and health move by whole one-second steps. The live tick and
 * the catch-up share the same step, which keeps them in agreement. Overloads without a config look
 * the plant up and pass it on.
 */
#include "farm/plants/PlantDataHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "farm/plants/PlantLut.h"
#include "framework/helpers/DateTimeExtension.h"
#include "framework/helpers/TimeSpanExtension.h"
#include "framework/kernel/Blank.h"
#include "framework/kernel/StopwatchUtil.h"
#include "shell/clock/time/GameTimeManager.h"

namespace MyGame::Farm {

using engine::DateTime;
using engine::TimeSpan;
using JX::Shell::GameTimeManager;
using QVCommon::DateTimeExtension;
using QVCommon::TimeSpanExtension;

namespace {
// Null, with a warning in the log, for a blank or unknown plant; otherwise a pointer into the
// table, which owns the row.
const PlantConfig* ConfigOf(const Data::LandData& data) {
    return PlantLut::Instance().GetConfig(data.PlantName);
}

bool StampReads(const Data::LandData& data) {
    return PlantDataHelper::LastUpdateDataTime(data) != DateTime::MaxValue();
}

// The bands in test order, read once: a catch-up runs tens of thousands of steps.
struct Bands {
    explicit Bands(const PlantConfig& config) {
        for (int i = 0; i < 5; ++i)
            Info[i] = config.HumidInfo(static_cast<HumidLevel>(i));
    }
    // The first band whose threshold lies below the humidity wins, so thresholds must fall as the
    // index rises: a later one at or above an earlier one could never match. With 0.8, 0.6, 0.4
    // and 0.2, a humidity of 0.5 fails the first two and gives index 2. The last band's threshold
    // is not tested, as it takes whatever is left.
    HumidLevel LevelOf(float humidity) const {
        for (int i = 0; i < 4; ++i)
            if (humidity > Info[i].Threshold) return static_cast<HumidLevel>(i);
        return HumidLevel::ExtremeThirsty;
    }
    PlantConfig::HumidLevelInfo Info[5];
};

// Drying comes first, and the health change is then taken from the band of the new humidity. With
// a threshold of 0.5, a humidity of 0.505 and a decrease of 0.01, the step ends at 0.495 and
// already uses the drier band's speed.
void Step(Data::LandData& data, float decrease, const Bands& bands) {
    data.Humidity = std::clamp(data.Humidity - decrease, 0.0f, 1.0f);
    const float speed = bands.Info[static_cast<int>(bands.LevelOf(data.Humidity))].HealthIncreaseSpeed;
    data.Health = std::clamp(data.Health + speed, 0.0f, 1.0f);
}
} // namespace

DateTime PlantDataHelper::LastUpdateDataTime(const LandData& data) {
    return DateTimeExtension::ToDateTime(data.LastUpdateDataTimeString);
}

void PlantDataHelper::SetLastUpdateDataTime(LandData& data, DateTime time) {
    data.LastUpdateDataTimeString = DateTimeExtension::ToFormatString(time);
}

TimeSpan PlantDataHelper::LastSavedPassedGrowingDuration(const LandData& data) {
    return TimeSpanExtension::ToTimeSpan(data.LastSavedPassedGrowingTimeSpan);
}

void PlantDataHelper::SetLastSavedPassedGrowingDuration(LandData& data, TimeSpan span) {
    data.LastSavedPassedGrowingTimeSpan = TimeSpanExtension::ToFormatString(span);
}

// The stamp is set although nothing grows yet: GetProgress stays at 0 until HasBeenWatered is set,
// and MarkWatered then replaces the stamp.
Data::LandData PlantDataHelper::CreateNewPlantData(const std::string& landID, const std::string& plantName) {
    LandData data;
    data.PlantName = plantName;
    data.LandID = landID;
    data.HasBeenWatered = false;
    data.Humidity = 0.0f;
    data.Health = 0.0f;
    SetLastUpdateDataTime(data, GameTimeManager::UtcNow());
    SetLastSavedPassedGrowingDuration(data, TimeSpan::Zero());
    return data;
}

float PlantDataHelper::GetProgress(const LandData& data, const PlantConfig& config) {
    if (JX::FromBrel::Utils::IsBlank(data.PlantName) || !data.HasBeenWatered) return 0.0f;
    const double elapsed = (GameTimeManager::UtcNow() - LastUpdateDataTime(data)).TotalMilliseconds();
    const double banked = LastSavedPassedGrowingDuration(data).TotalMilliseconds();
    const double quotient = (elapsed + banked) / config.PlantGrowTimeSpan().TotalMilliseconds();
    // A zero grow time with no time passed gives 0/0: not grown yet.
    if (std::isnan(quotient)) return 0.0f;
    // 60 s banked and 30 s since the stamp, for a grow time of 120 s, give 0.75. A zero grow time
    // with some time passed divides to infinity and clamps to 1.
    return std::clamp(static_cast<float>(quotient), 0.0f, 1.0f);
}

float PlantDataHelper::GetNewProgress(const LandData& data) {
    if (JX::FromBrel::Utils::IsBlank(data.PlantName) || !data.HasBeenWatered) return 0.0f;
    const PlantConfig* config = ConfigOf(data);
    return config ? GetProgress(data, *config) : 0.0f;
}

HumidLevel PlantDataHelper::GetHumidLevel(float humidity, const PlantConfig& config) {
    // Strictly above a threshold: humidity on it falls into the drier band.
    return Bands(config).LevelOf(humidity);
}

HumidLevel PlantDataHelper::GetNewHumidLevel(const LandData& data) {
    const PlantConfig* config = ConfigOf(data);
    return config ? GetHumidLevel(data.Humidity, *config) : HumidLevel::ExtremeThirsty;
}

float PlantDataHelper::GetNewHealthIncreaseSpeed(const LandData& data) {
    const PlantConfig* config = ConfigOf(data);
    if (!config) return 0.0f;
    return config->HumidInfo(GetHumidLevel(data.Humidity, *config)).HealthIncreaseSpeed;
}

void PlantDataHelper::UpdateOneSec(LandData& data, const PlantConfig& config) {
    Step(data, config.WaterHumidDecreasePerSec, Bands(config));
}

void PlantDataHelper::UpdateOneSec(LandData& data) {
    if (const PlantConfig* config = ConfigOf(data)) UpdateOneSec(data, *config);
}

TimeSpan PlantDataHelper::GetLeftTimeSpanFromLastUpdatedTime(const LandData& data) {
    const PlantConfig* config = ConfigOf(data);
    if (!config) return TimeSpan::Zero();
    const double left =
        config->PlantGrowTimeSpan().TotalMilliseconds() - LastSavedPassedGrowingDuration(data).TotalMilliseconds();
    return TimeSpan::FromMilliseconds(left);
}

TimeSpan PlantDataHelper::GetLeftTimeSpanFromNow(const LandData& data) {
    // A stamp that does not read would put the end at the largest date, a countdown of thousands of years.
    if (!StampReads(data)) return TimeSpan::Zero();
    const TimeSpan left =
        (LastUpdateDataTime(data) + GetLeftTimeSpanFromLastUpdatedTime(data)) - GameTimeManager::UtcNow();
    return left > TimeSpan::Zero() ? left : TimeSpan::Zero();
}

void PlantDataHelper::SettleData(LandData& data) {
    if (const PlantConfig* config = ConfigOf(data)) SettleData(data, *config);
}

// Neither the stamp nor the bank is changed here, so a second call before the record is restamped
// replays the same steps.
void PlantDataHelper::SettleData(LandData& data, const PlantConfig& config) {
    TimeSpan a = GameTimeManager::UtcNow() - LastUpdateDataTime(data);
    const double leftMs =
        config.PlantGrowTimeSpan().TotalMilliseconds() - LastSavedPassedGrowingDuration(data).TotalMilliseconds();
    const TimeSpan b = TimeSpan::FromMilliseconds(leftMs);
    engine::Log::Debug("a:{0} b:{1}", TimeSpanExtension::ToFormatString(a), TimeSpanExtension::ToFormatString(b));
    // The catch-up stops at ripeness: with 60 s left to grow and 300 s away, only 60 steps run.
    if (a > b) a = b;
    engine::Log::Debug("结果为：{0}", TimeSpanExtension::ToFormatString(a));
    // Whole seconds only, so 2.9 s gives 2 steps; a clock behind the stamp or an overfull bank
    // gives none.
    const std::int64_t steps = a > TimeSpan::Zero() ? a.Ticks() / TimeSpan::TicksPerSecond : 0;
    const Bands bands(config);
    const float decrease = config.WaterHumidDecreasePerSec;
    JX::Common::Diagnostics::StopwatchUtil::ExecuteMethod(
        data.PlantName + ":LeftTimeSpan = " + TimeSpanExtension::ToFormatString(a) + " ", [&] {
            for (std::int64_t i = 0; i < steps; ++i)
                Step(data, decrease, bands);
        });
}

void PlantDataHelper::FoldGrowingTime(LandData& data) {
    // One reading serves both the bank and the stamp; two would lose the time between them. With
    // 40 s banked and a stamp 25 s old, the bank becomes 65 s and counting goes on from now.
    const DateTime now = GameTimeManager::UtcNow();
    // From a stamp that does not read nothing is known to have grown; the fold only restamps.
    if (StampReads(data))
        SetLastSavedPassedGrowingDuration(data,
                                          LastSavedPassedGrowingDuration(data) + (now - LastUpdateDataTime(data)));
    SetLastUpdateDataTime(data, now);
}

// Zeroing the bank discards whatever a fold stored before the first watering, since
// FoldGrowingTime does not look at HasBeenWatered.
void PlantDataHelper::MarkWatered(LandData& data) {
    data.HasBeenWatered = true;
    SetLastUpdateDataTime(data, GameTimeManager::UtcNow());
    SetLastSavedPassedGrowingDuration(data, TimeSpan::Zero());
}

void PlantDataHelper::Water(LandData& data, float deltaSeconds, float waterSpeed) {
    data.Humidity = std::clamp(data.Humidity + deltaSeconds * waterSpeed, 0.0f, 1.0f);
}

bool PlantDataHelper::IsRipe(float progress) {
    return engine::Mathf::Approximately(1.0f, progress);
}

} // namespace MyGame::Farm
