#include "bench/Memory.h"

#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "bench/GameFrames.h"
#include "engine/core/Scene.h"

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

constexpr const char* FarmSetup = R"(qa ignore-guide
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
wait 3
release
wait 2
)";

// The walk starts at the farm past the guide with the day's pack claimed, as a returning player's day does.
constexpr const char* WalkSetup = R"(qa ignore-guide
to-farm
until MainUI/UIDailyRewardManager/Panel/Claim
tap MainUI/UIDailyRewardManager/Panel/Claim
wait 1
until ToHomeButton
wait 0.5
)";

// One way of the walk: the button tapped, the curtain through, the other scene's button in.
constexpr const char* ToHome = R"(tap ToHomeButton
until ToFarmButton
wait 0.5
expect scene HouseDesigner_Summer01
)";
constexpr const char* ToFarm = R"(tap ToFarmButton
until ToHomeButton
wait 0.5
expect scene Farm
)";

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
        game.Run(change % 2 ? ToHome : ToFarm);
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
