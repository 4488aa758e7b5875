/*
 * Times a single settling call that brings a plant left for a day up to the present, and writes
 * the median of 21 rounds against a budget of 2 ms. One land record is sown, watered and dated
 * back once; the rounds then work on copies of it, and each checks the humidity it ends with
 * before its time can count.
 */
#include "bench/CatchUp.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "bench/GameFrames.h"
#include "bench/Sprites.h"
#include "engine/core/Log.h"
#include "engine/core/time/TimeSpan.h"
#include "farm/plants/PlantConfig.h"
#include "farm/plants/PlantDataHelper.h"
#include "shell/clock/time/GameTimeManager.h"

namespace bench {

void CatchUp() {
    using MyGame::Farm::PlantDataHelper;
    engine::Log::SetEcho(false, false);
    JX::Shell::GameTimeManager::UseNtpTime = false;
    MyGame::Farm::PlantConfig config;
    config.PlantName = "BenchPlant";
    config.WaterHumidDecreasePerSec = 0.00001f;
    config.SetPlantGrowTimeSpan(engine::TimeSpan::FromDays(2));

    MyGame::Farm::Data::LandData sown = PlantDataHelper::CreateNewPlantData("bench-plot", "BenchPlant");
    PlantDataHelper::MarkWatered(sown);
    sown.Humidity = 1.0f;
    PlantDataHelper::SetLastUpdateDataTime(sown, JX::Shell::GameTimeManager::UtcNow() - engine::TimeSpan::FromDays(1));

    std::vector<double> ms;
    for (int round = 0; round < 21; ++round) {
        // Settling changes the record, so each round needs a fresh copy: a second call on the same
        // one would find almost no time to catch up. The copy is made before the clock starts.
        MyGame::Farm::Data::LandData data = sown;
        const auto started = std::chrono::steady_clock::now();
        PlantDataHelper::SettleData(data, config);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        // 86,400 steps of 0.00001 leave about 0.136: a figure for skipping the steps would mean nothing.
        if (data.Humidity > 0.2f || data.Humidity < 0.1f) throw std::runtime_error("catch-up: the steps did not run");
    }
    WriteFigure(std::cout, "catch-up", Median(ms), "ms", 2.0);
    std::cout.flush();
    std::fflush(stdout);
}

} // namespace bench
