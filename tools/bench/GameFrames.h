// What the game's own cases share: the real game in a driver at 1280x720 with real drawing, brought where a case
// measures by a play text; frames timed whole and less their drawing; figures written beside their budgets.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Sprites.h" // Median
#include "engine/math/Vector.h"

namespace engine {
class SteppedHost;
}
namespace play {
class Driver;
}

namespace bench {

using Clock = std::chrono::steady_clock;

// The pieces of play text that the cases set themselves up with.
namespace setup {

// Past the guide, with the day's pack claimed so that it covers nothing.
inline constexpr std::string_view PastTheGuide = R"(qa ignore-guide
to-farm
until MainUI/UIDailyRewardManager/Panel/Claim
tap MainUI/UIDailyRewardManager/Panel/Claim
wait 1
)";

// A bean sown in the third plot, which stays in focus, and the can lifted out of its button and held over the plot.
inline constexpr std::string_view CanOverSownPlot = R"(tap Farm/Meadow/Plot3/Land
wait 1
drag FarmUI/SafeArea/SeedList/Tray/Slots/3f6b2a10-5c1d-4e8a-9b7f-0d2e4c6a8b01 Farm/Meadow/Plot3/Land 1
wait 1
press FarmUI/SafeArea/GrowingOperation/WaterButton
move Farm/Meadow/Plot3/Land
)";

// At the farm, once the way home shows.
inline constexpr std::string_view AtTheWayHome = R"(until ToHomeButton
wait 0.5
)";

} // namespace setup

// Where a finger circling `centre` at `radius`, once a second (60 frames), stands at `frame`.
engine::Vector2 Circling(engine::Vector2 centre, float radius, int frame);

double Ms(Clock::duration span);

// The processor time this thread has had, in milliseconds: what other jobs on a busy machine take from the wall
// clock does not count here.
double ThreadCpuMs();
// The same for every thread of the process together.
double ProcessCpuMs();

// Writes "NAME VALUE UNIT", and with a budget " (budget BUDGET UNIT, met)" or "..., over)" after it.
void WriteFigure(std::ostream& out, std::string_view name, double value, std::string_view unit,
                 std::optional<double> budget = std::nullopt);

/// A folder of its own under the temporary folder, removed with everything in it.
class ScratchFolder {
public:
    // Throws std::runtime_error when it cannot be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string Data() const { return (_path / "data").string(); }

private:
    std::filesystem::path _path;
};

/// The game started in a driver of the window's size, past a play text that sets the case up; logging muted.
class GameRun {
public:
    static constexpr int Width = 1280, Height = 720;

    // Throws std::runtime_error naming the case when the text fails.
    GameRun(const std::string& name, std::string_view setup);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    engine::SteppedHost& Host();
    // Plays more of the text's commands; throws std::runtime_error naming the case when one fails.
    void Run(std::string_view text);

private:
    std::string _name;
    std::unique_ptr<play::Driver> _driver;
};

/// Each timed frame's whole time (its steps and the renderer's finish) and its logic (the same less the drawing
/// phase, from after the clear and the UI's layout until every drawing system ran), in milliseconds; and the logic
/// in the main thread's processor time; and the whole frame in the processor time of every thread of the process,
// the renderer's too, which other jobs on a busy machine hardly change.
struct FrameTimes {
    std::vector<double> Whole, Logic, LogicCpu, WholeCpu;
    // The share of the window's pixels the timed frames drew again.
    double Redrawn = 0.0;
};

/// While alive, a profiler started with a control pipe (`perf record --control fifo:PIPE -D -1`, PIPE named in
/// GORB_BENCH_PROFILE) records; without that setting it does nothing. Keeps a profile to what a case times.
class Profiled {
public:
    Profiled();
    ~Profiled();
    Profiled(const Profiled&) = delete;
    Profiled& operator=(const Profiled&) = delete;
};

// Runs `warmUp` frames and drops them, then times `frames`; `beforeStep(frame)` moves the finger before each.
FrameTimes TimeFrames(engine::SteppedHost& host, int warmUp, int frames, const std::function<void(int)>& beforeStep);

} // namespace bench
