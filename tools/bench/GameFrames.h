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

namespace engine {
class SteppedHost;
}
namespace play {
class Driver;
}

namespace bench {

using Clock = std::chrono::steady_clock;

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
