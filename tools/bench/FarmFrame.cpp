#include "bench/FarmFrame.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/RenderDevice.h"
#include "farm/watering/UIGrowingOperationController.h"
#include "farm/watering/UIWaterStickerHandler.h"
#include "play/Driver.h"
#include "play/Target.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Past the guide, with the day's pack claimed so that it covers nothing; a bean sown in the third plot, which stays
// in focus; and the can lifted out of its button and held over the plot.
constexpr const char* Setup = R"(qa ignore-guide
to-farm
until MainUI/UIDailyRewardManager/Panel/Claim
tap MainUI/UIDailyRewardManager/Panel/Claim
wait 1
tap Farm/Meadow/Plot3/Land
wait 1
drag FarmUI/SafeArea/SeedList/Tray/Slots/3f6b2a10-5c1d-4e8a-9b7f-0d2e4c6a8b01 Farm/Meadow/Plot3/Land 1
wait 1
press FarmUI/SafeArea/GrowingOperation/WaterButton
move Farm/Meadow/Plot3/Land
wait 1
)";

// The finger circles the plot's middle this far out, once a second, so that every frame drags the can.
constexpr float Wiggle = 12.0f;
constexpr int FramesPerTurn = 60;

double Ms(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

/// Marks where the frame's drawing begins and ends: after the clear and the UI's layout pass, which open the draw
/// phase, until every system of that phase has drawn. Layout counts as logic: the updates caused it.
class DrawSpan {
public:
    DrawSpan()
        : _begin(engine::Runtime::AddHook(
              engine::FramePhase::Draw, [this] { _began = Clock::now(); }, -999)),
          _end(engine::Runtime::AddHook(
              engine::FramePhase::Draw, [this] { _ended = Clock::now(); }, INT_MAX)) {}
    ~DrawSpan() {
        engine::Runtime::RemoveHook(_begin);
        engine::Runtime::RemoveHook(_end);
    }
    DrawSpan(const DrawSpan&) = delete;
    DrawSpan& operator=(const DrawSpan&) = delete;

    Clock::duration Span() const { return _ended - _began; }

private:
    Clock::time_point _began, _ended;
    int _begin, _end;
};

// The can is still lifted and pouring on the plot: a figure for a frame without it would mean nothing.
void CheckWatering() {
    using MyGame::Farm::UIGrowingOperationController;
    using MyGame::Farm::UIWaterStickerHandler;
    auto operation = engine::SceneManager::FindFirst<UIGrowingOperationController>();
    auto can = engine::SceneManager::FindFirst<UIWaterStickerHandler>();
    if (!operation || !operation->IsDraggingWaterCan() || !can || !can->IsWatering())
        throw std::runtime_error("farm-frame: the watering can is not being dragged over the plot");
}

} // namespace

void FarmFrame(std::ostream& out, FarmFrameRun run) {
    engine::Log::SetEcho(false, false);
    play::DriverOptions options;
    options.Width = 1280;
    options.Height = 720;
    options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
    play::Driver driver(options);
    if (!driver.RunText(Setup, "farm-frame", std::filesystem::current_path()))
        throw std::runtime_error("farm-frame: " + driver.Failure());
    CheckWatering();

    play::Found plot = play::Locate(play::Target::Parse(play::Word{"Farm/Meadow/Plot3/Land"}));
    if (!plot.Where) throw std::runtime_error("farm-frame: the plot is not on the screen");
    const engine::Vector2 middle = plot.Where->Centre();
    engine::SteppedHost& host = driver.Host();
    engine::RenderDevice& device = host.Services().Render();
    DrawSpan drawing;
    std::vector<double> whole, logic;
    for (int frame = 0; frame < run.WarmUp + run.Frames; ++frame) {
        const float angle = 6.2831853f * static_cast<float>(frame % FramesPerTurn) / FramesPerTurn;
        const auto began = Clock::now();
        host.Move(0, middle + engine::Vector2{std::cos(angle), std::sin(angle)} * Wiggle);
        host.Step(1);
        const auto stepped = Clock::now();
        // The desktop host swaps here; the software renderer does most of its work by the time it returns.
        device.Finish();
        const auto ended = Clock::now();
        if (frame < run.WarmUp) continue;
        whole.push_back(Ms(ended - began));
        logic.push_back(Ms(stepped - began) - Ms(drawing.Span()));
    }
    CheckWatering();
    out << fmt::format("farm-frame {:.3f} ms\n", Median(whole));
    out << fmt::format("farm-frame-logic {:.3f} ms\n", Median(logic));
    out.flush();
}

} // namespace bench
