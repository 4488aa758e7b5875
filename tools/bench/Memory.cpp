#include "bench/Memory.h"

#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "bench/GameFrames.h"
#include "engine/core/Scene.h"
#include "engine/host/SteppedHost.h"
#include "play/Target.h"

namespace bench {

namespace {

// A "Vm...:  N kB" line of /proc/self/status, in megabytes.
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0.0;
}

// The budget of each peak: the farm and the furnished home alike.
constexpr double PeakBudgetMb = 250.0;
// Flat: what one change may leave behind for good, times the changes measured.
constexpr double GrowthPerChangeMb = 0.1;

// The farm past the guide, where the can poured a while over a sown plot and was let go.
const std::string FarmSetup =
    std::string(setup::PastTheGuide) + std::string(setup::CanOverSownPlot) + "wait 3\nrelease\nwait 2\n";

// The walk starts at the farm past the guide with the day's pack claimed, as a returning player's day does.
const std::string WalkSetup = std::string(setup::PastTheGuide) + std::string(setup::AtTheWayHome);

// Frames a way of the walk may take: the curtain's fades and the load, on the stepped clock.
constexpr int WalkFrames = 60 * 20;

// One way of the walk, with no frame more than it needs: the button, once it takes a tap (the curtain has gone),
// tapped, until the other scene is the active one.
void Walk(GameRun& game, const std::string& button, const std::string& scene) {
    const play::Target target = play::Target::Parse(play::Word{button});
    for (int frame = 0; play::WhyMissed(target, play::Locate(target)); ++frame) {
        if (frame >= WalkFrames) throw std::runtime_error("memory-scene-changes: " + button + " never took a tap");
        game.Host().Step(1);
    }
    game.Run("tap " + button + "\n");
    for (int frame = 0; engine::SceneManager::Active().Name() != scene; ++frame) {
        if (frame >= WalkFrames) throw std::runtime_error("memory-scene-changes: " + scene + " never came");
        game.Host().Step(1);
    }
}

} // namespace

double ResidentMb() {
    return StatusMb("VmRSS");
}

double PeakResidentMb() {
    return StatusMb("VmHWM");
}

void MemoryFarm(std::ostream& out) {
    GameRun game("memory-farm", FarmSetup);
    WriteFigure(out, "memory-farm", PeakResidentMb(), "MB", PeakBudgetMb);
    out.flush();
}

void MemoryOverSceneChanges(std::ostream& out, SceneChangesRun run) {
    if (run.Settle < 1 || run.Changes <= run.Settle)
        throw std::invalid_argument("memory-scene-changes: more changes than settling ones are needed");
    GameRun game("memory-scene-changes", WalkSetup);
    double settled = 0.0;
    for (int change = 1; change <= run.Changes; ++change) {
        if (change % 2)
            Walk(game, "ToHomeButton", "HouseDesigner_Summer01");
        else
            Walk(game, "ToFarmButton", "Farm");
        if (change == run.Settle) settled = ResidentMb();
    }
    const double last = ResidentMb();
    const int measured = run.Changes - run.Settle;
    WriteFigure(out, "memory-scene-changes", last - settled, "MB", GrowthPerChangeMb * measured);
    out << fmt::format("memory-scene-changes-after-{} {:.1f} MB\n", run.Settle, settled);
    out << fmt::format("memory-scene-changes-after-{} {:.1f} MB\n", run.Changes, last);
    out << fmt::format("memory-scene-changes-peak {:.1f} MB\n", PeakResidentMb());
    out.flush();
}

} // namespace bench
