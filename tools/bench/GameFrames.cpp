/*
 * Brings the real game to a chosen state in a driver, times its frames one by one and writes
 * figures beside their budgets. A GameRun plays a set-up text and hands out the stepped host;
 * TimeFrames steps that host, presents and finishes each frame, and takes the drawing out of the
 * step's time to get the logic. The drawing is measured by two draw-phase hooks that fire during
 * the step, so their span must be read after it. A profiler, when one is named in the environment,
 * is switched on for the timed frames only.
 */
#include "bench/GameFrames.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/RenderDevice.h"
#include "play/Driver.h"

namespace bench {

double Ms(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Frame 0 stands `radius` to the right of the centre, frame 15 a quarter turn on, and frame 60 is
// back at the start. Taking the remainder first keeps the angle below one turn, so long runs lose
// no float precision.
engine::Vector2 Circling(engine::Vector2 centre, float radius, int frame) {
    constexpr int FramesPerTurn = 60;
    const float angle = 6.2831853f * static_cast<float>(frame % FramesPerTurn) / FramesPerTurn;
    return centre + engine::Vector2{std::cos(angle), std::sin(angle)} * radius;
}

// Only the difference between two readings means anything, and both must be taken on the same
// thread.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void WriteFigure(std::ostream& out, std::string_view name, double value, std::string_view unit,
                 std::optional<double> budget) {
    // The budget is held against the unrounded value: 8.3004 prints as 8.300 but is over a budget
    // of 8.3, while exactly 8.3 meets it.
    out << fmt::format("{} {:.3f} {}", name, value, unit);
    if (budget) out << fmt::format(" (budget {:g} {}, {})", *budget, unit, value <= *budget ? "met" : "over");
    out << '\n';
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gorb-bench-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so afterwards `pattern` is the real
    // path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code does not throw when a file cannot be removed, which matters
    // in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

GameRun::GameRun(const std::string& name, std::string_view setup) : _name(name) {
    engine::Log::SetEcho(false, false);
    play::DriverOptions options;
    options.Width = Width;
    options.Height = Height;
    // As a game window of that size: no room is kept for a larger one.
    options.ReservedSide = std::max(Width, Height);
    options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
    _driver = std::make_unique<play::Driver>(options);
    if (!_driver->RunText(setup, name, std::filesystem::current_path()))
        throw std::runtime_error(name + ": " + _driver->Failure());
}

// Defined here because the header only declares play::Driver, and deleting it through the
// unique_ptr needs the whole type.
GameRun::~GameRun() = default;

engine::SteppedHost& GameRun::Host() {
    return _driver->Host();
}

void GameRun::Run(std::string_view text) {
    if (!_driver->RunText(text, _name, std::filesystem::current_path()))
        throw std::runtime_error(_name + ": " + _driver->Failure());
}

namespace {

// Opens and closes the pipe for each word, so the word is flushed at once. Opening a named pipe
// for writing waits for a reader, so the profiler has to be running already. A pipe that cannot be
// opened is passed over and the run goes on.
void TellProfiler(const char* word) {
    const char* pipe = std::getenv("GORB_BENCH_PROFILE");
    if (!pipe || !*pipe) return;
    if (std::FILE* control = std::fopen(pipe, "w")) {
        std::fputs(word, control);
        std::fclose(control);
    }
}

} // namespace

Profiled::Profiled() {
    TellProfiler("enable\n");
}

Profiled::~Profiled() {
    TellProfiler("disable\n");
}

namespace {

/// Marks where the frame's drawing begins and ends: after the clear and the UI's layout pass, which open the draw
/// phase, until every system of that phase has drawn. Layout counts as logic: the updates caused it.
class DrawSpan {
public:
    DrawSpan()
        : _begin(engine::Runtime::AddHook(
              engine::FramePhase::Draw,
              [this] {
                  _began = Clock::now();
                  _cpuBegan = ThreadCpuMs();
              },
              -999)),
          _end(engine::Runtime::AddHook(
              engine::FramePhase::Draw,
              [this] {
                  _ended = Clock::now();
                  _cpuEnded = ThreadCpuMs();
              },
              INT_MAX)) {}
    // The hooks hold this object's address, so they have to go before it does; that is also why it
    // cannot be copied.
    ~DrawSpan() {
        engine::Runtime::RemoveHook(_begin);
        engine::Runtime::RemoveHook(_end);
    }
    DrawSpan(const DrawSpan&) = delete;
    DrawSpan& operator=(const DrawSpan&) = delete;

    Clock::duration Span() const { return _ended - _began; }
    double CpuMs() const { return _cpuEnded - _cpuBegan; }

private:
    Clock::time_point _began, _ended;
    double _cpuBegan = 0.0, _cpuEnded = 0.0;
    int _begin, _end;
};

} // namespace

FrameTimes TimeFrames(engine::SteppedHost& host, int warmUp, int frames, const std::function<void(int)>& beforeStep) {
    engine::RenderDevice& device = host.Services().Render();
    DrawSpan drawing;
    FrameTimes times;
    std::optional<Profiled> profiled;
    // A picture of the frame halfway through, to compare builds by.
    const char* shot = std::getenv("GORB_BENCH_SHOT");
    uint64_t redrawnBefore = 0, windowBefore = 0;
    for (int frame = 0; frame < warmUp + frames; ++frame) {
        if (frame == warmUp) {
            // The profiler records from the first timed frame until `profiled` is destroyed on
            // return. The pixel counters have been running through the warm-up, so their values
            // here are subtracted at the end.
            profiled.emplace();
            redrawnBefore = device.Stats().RedrawnPixels;
            windowBefore = device.Stats().WindowPixels;
        }
        const auto began = Clock::now();
        const double cpuBegan = ThreadCpuMs();
        const double processBegan = ProcessCpuMs();
        // Inside the timed span on purpose: what moving the finger costs counts as logic.
        beforeStep(frame);
        host.Step(1);
        const auto stepped = Clock::now();
        const double cpuStepped = ThreadCpuMs();
        // The desktop host swaps here, once the frame is in the back buffer; the software renderer does most of its
        // work by the time it returns.
        device.Present();
        device.Finish();
        const auto ended = Clock::now();
        const double processEnded = ProcessCpuMs();
        // With 120 warm-up frames and 600 timed ones this is frame 420. The pictures are taken
        // after the frame's last clock reading, so their cost stays out of its figures.
        if (frame == warmUp + frames / 2 && shot && *shot) {
            host.Screenshot(shot);
            // The same frame from the same lists, drawn whole, to hold the changed parts' drawing to.
            device.DrawLastFrameWhole();
            host.Screenshot(std::string(shot) + ".whole.png");
        }
        if (frame < warmUp) continue;
        times.WholeCpu.push_back(processEnded - processBegan);
        times.Whole.push_back(Ms(ended - began));
        // A step of 6.0 ms with 5.2 ms of drawing leaves 0.8 ms of logic. Present and Finish come
        // after `stepped` and count only towards the whole.
        times.Logic.push_back(Ms(stepped - began) - Ms(drawing.Span()));
        times.LogicCpu.push_back(cpuStepped - cpuBegan - drawing.CpuMs());
    }
    const uint64_t window = device.Stats().WindowPixels - windowBefore;
    // A share from 0 upwards, not a percentage. With no window pixels counted, as when `frames` is
    // 0, it is 0 instead of a division by zero.
    times.Redrawn = window > 0 ? double(device.Stats().RedrawnPixels - redrawnBefore) / double(window) : 0.0;
    return times;
}

} // namespace bench
