#include "bench/Minimised.h"

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "app/GameOptions.h"
#include "bench/GameFrames.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/time/Clock.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/EngineServices.h"
#include "play/Driver.h"
#include "play/TimeService.h"
#include "shell/clock/sources/InternetTimeSettings.h"

namespace bench {

namespace {

// Processor seconds of every thread of the process so far.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// The processor and wall time at two moments; the share of one core between them.
struct Span {
    std::atomic<double> Cpu0 = 0.0, Cpu1 = 0.0, Wall0 = 0.0, Wall1 = 0.0;
    void Begin() { Cpu0 = ProcessorSeconds(), Wall0 = WallSeconds(); }
    void End() { Cpu1 = ProcessorSeconds(), Wall1 = WallSeconds(); }
    double Percent() const { return Wall1 > Wall0 ? 100.0 * (Cpu1 - Cpu0) / (Wall1 - Wall0) : 0.0; }
};

Span shown, minimised;
// Wall seconds the game may take to come up at the farm.
constexpr double StartLimit = 120.0;
// The minimised part is timed off the game's own thread: no frame runs to time it.
Uint32 BeginMinimised(Uint32, void*) {
    minimised.Begin();
    return 0;
}
Uint32 EndMinimised(Uint32, void*) {
    minimised.End();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

void PushMinimised(Uint32 window) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&event);
}

} // namespace

void Minimised(std::ostream& out, MinimisedRun run) {
    engine::Log::SetEcho(false, false);
    // No display is needed: the window opens offscreen unless a driver is named.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ScratchFolder folder;
    {
        play::DriverOptions options;
        options.DataFolder = folder.Data();
        options.Start = [](const std::string& data) { gorb::StartGame({}, data); };
        play::Driver first(options);
        if (!first.RunText("to-farm\n", "minimised", std::filesystem::current_path()))
            throw std::runtime_error("minimised: " + first.Failure());
    }
    if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) throw std::runtime_error("minimised: no timer");
    engine::WindowSettings window;
    window.Width = GameRun::Width;
    window.Height = GameRun::Height;
    engine::DesktopHost host(window);
    engine::EngineServices services(host.GetWindow());
    gorb::StartGame({}, folder.Data());
    // The network time comes from loopback, as in a driven game, since this machine may reach no time server.
    play::TimeService time;
    JX::Shell::InternetTimeSettings& settings = JX::Shell::InternetTimeSettings::Current();
    settings = {};
    settings.NtpServers = {"127.0.0.1"};
    settings.NtpPort = time.Port();
    const Uint32 windowId = host.GetWindow().Id();
    const double began = WallSeconds();
    double farmSince = -1.0;
    bool pushed = false;
    const int hook = engine::Runtime::AddHook(engine::FramePhase::EndOfFrame, [&] {
        // The offscreen window's swap presents nothing and so never waits: without this the driver queues frames.
        services.Render().EndFrame();
        time.Serve(engine::Clock::DeviceUtcNow());
        const double now = WallSeconds();
        if (farmSince < 0.0) {
            if (engine::SceneManager::Active().Name() == "Farm") farmSince = now;
            if (now - began > StartLimit) host.RequestQuit();
            return;
        }
        if (now - farmSince >= run.Settle && shown.Wall0 == 0.0) shown.Begin();
        if (shown.Wall0 > 0.0 && !pushed && now - shown.Wall0 >= run.Shown) {
            shown.End();
            pushed = true;
            PushMinimised(windowId);
            SDL_AddTimer(static_cast<Uint32>(run.Quieten * 1000), BeginMinimised, nullptr);
            SDL_AddTimer(static_cast<Uint32>((run.Quieten + run.Minimised) * 1000), EndMinimised, nullptr);
        }
    });
    host.Run();
    engine::Runtime::RemoveHook(hook);
    if (!pushed || minimised.Wall1 == 0.0) throw std::runtime_error("minimised: the farm never came up");
    WriteFigure(out, "minimised-cpu", minimised.Percent(), "%", 1.0);
    out << fmt::format("shown-cpu {:.1f} %\n", shown.Percent());
    out.flush();
}

} // namespace bench
