#include "bench/FarmFrame.h"

#include <ostream>
#include <stdexcept>
#include <string>

#include "bench/GameFrames.h"
#include "engine/core/Scene.h"
#include "engine/host/SteppedHost.h"
#include "farm/watering/UIGrowingOperationController.h"
#include "farm/watering/UIWaterStickerHandler.h"
#include "play/Target.h"

namespace bench {

namespace {

// Past the guide, with a bean sown in the third plot and the can held over it.
const std::string Setup = std::string(setup::PastTheGuide) + std::string(setup::CanOverSownPlot) + "wait 1\n";

// The finger circles the plot's middle this far out, so that every frame drags the can.
constexpr float Wiggle = 12.0f;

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
    const FrameTimes times =
        TimeFrames(host, run.WarmUp, run.Frames, [&](int frame) { host.Move(0, Circling(middle, Wiggle, frame)); });
    CheckWatering();
    WriteFigure(out, "farm-frame", Median(times.Whole), "ms", 8.3);
    WriteFigure(out, "farm-frame-logic", Median(times.Logic), "ms", 1.0);
    WriteFigure(out, "farm-frame-cpu", Median(times.WholeCpu), "ms");
    WriteFigure(out, "farm-frame-redrawn", 100.0 * times.Redrawn, "%");
    out.flush();
}

} // namespace bench
