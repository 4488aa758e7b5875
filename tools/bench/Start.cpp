/*
 * Times whole starts up to the farm, in pairs over one scratch folder: the first finds it empty
 * and counts as a new player, the second finds what the first left and counts as a returning one.
 * OneStart does a single start and throws if the driver fails; Start gathers the figures and
 * prints their medians.
 */
#include "bench/Start.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "bench/GameFrames.h"
#include "bench/Sprites.h"
#include "engine/core/Log.h"
#include "play/Driver.h"

namespace bench {

namespace {

// Odd, so each median is a figure really measured: of 5 sorted values, Median takes values[2].
constexpr int Rounds = 5;

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One start on `dataFolder` until the farm takes touches, in milliseconds of wall time; `cpu` gets the processor
// time of every thread of the process over it.
double OneStart(const std::string& dataFolder, double* cpu = nullptr) {
    const double cpuBegan = ProcessCpuMs();
    play::DriverOptions options;
    options.DataFolder = dataFolder;
    options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
    const auto begin = std::chrono::steady_clock::now();
    play::Driver driver(options);
    if (!driver.RunText("to-farm\n", "start", std::filesystem::current_path()))
        throw std::runtime_error("start: " + driver.Failure());
    // Both clocks are read before `driver` is destroyed, so its teardown is in neither figure.
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - begin;
    if (cpu) *cpu = ProcessCpuMs() - cpuBegan;
    return elapsed.count();
}

} // namespace

void Start() {
    engine::Log::SetEcho(false, false);
    std::vector<double> returning, fresh, cpu;
    for (int round = 0; round < Rounds; ++round) {
        ScratchFolder folder;
        fresh.push_back(OneStart(folder.Data()));
        Profiled profiled;
        // Has to follow the fresh start on the same folder; emplace_back adds a zero that OneStart
        // overwrites through the pointer.
        returning.push_back(OneStart(folder.Data(), &cpu.emplace_back()));
    }
    WriteFigure(std::cout, "start", Median(returning), "ms", 500.0);
    WriteFigure(std::cout, "start-cpu", Median(cpu), "ms");
    std::cout.flush();
    std::printf("start-new-player %.1f ms\n", Median(fresh));
    std::fflush(stdout);
}

} // namespace bench
