#include "bench/FarmFrame.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "bench/GameFrames.h"
#include "engine/core/Scene.h"
#include "engine/host/SteppedHost.h"
#include "farm/watering/UIGrowingOperationController.h"
#include "farm/watering/UIWaterStickerHandler.h"
#include "play/Target.h"

namespace bench {

namespace {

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
    GameRun game("farm-frame", Setup);
    CheckWatering();
    play::Found plot = play::Locate(play::Target::Parse(play::Word{"Farm/Meadow/Plot3/Land"}));
    if (!plot.Where) throw std::runtime_error("farm-frame: the plot is not on the screen");
    const engine::Vector2 middle = plot.Where->Centre();
    engine::SteppedHost& host = game.Host();
    const FrameTimes times = TimeFrames(host, run.WarmUp, run.Frames, [&](int frame) {
        const float angle = 6.2831853f * static_cast<float>(frame % FramesPerTurn) / FramesPerTurn;
        host.Move(0, middle + engine::Vector2{std::cos(angle), std::sin(angle)} * Wiggle);
    });
    CheckWatering();
    WriteFigure(out, "farm-frame", Median(times.Whole), "ms", 8.3);
    WriteFigure(out, "farm-frame-logic", Median(times.Logic), "ms", 1.0);
    WriteFigure(out, "farm-frame-cpu", Median(times.WholeCpu), "ms");
    out.flush();
}

} // namespace bench
