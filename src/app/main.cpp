// The game: options, wiring, then frames until the player closes the window.

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/GameConfig.h"
#include "app/GameOptions.h"
#include "app/PlayerRecordWiring.h"
#include "engine/assets/Content.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/EngineServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderInUse.h"
#include "engine/storage/DataFolderLock.h"
#include "shell/startup/StartFailure.h"

namespace {

// How long pending web calls may take after quit before the process ends anyway.
constexpr double ShutdownSeconds = 2.0;

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

constexpr const char* NoDisplayMessage =
    "gorb: Gorb needs a display to open its window; set DISPLAY or run under Xvfb\n";

// No X or Wayland display to open, and no other video driver asked for.
bool NoDisplay() {
    return !Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER");
}

// The video library falls back to drawing nowhere when the display named cannot be opened.
bool DrawsNowhere(const engine::Window& window) {
    std::string driver = window.VideoDriver();
    return !Set("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

} // namespace

int main(int argc, char** argv) {
    gorb::GameOptions options;
    CLI::App app{"Gorb: sow, water and harvest, then make a home of it."};
    app.set_version_flag("--version", "Gorb 1.0.0");
    gorb::AddGameOptions(app, options, "Where the player's save lives (default: the XDG data folder)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::puts("Gorb 1.0.0");
        return 0;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "gorb: %s\n", error.what());
        return 2;
    }

    gorb::GameConfig config;
    if (!options.config.empty()) {
        try {
            config = gorb::GameConfig::Load(options.config);
            gorb::UseSavePassword(config);
        } catch (const engine::ContentError& error) {
            std::fprintf(stderr, "gorb: %s\n", error.what());
            return 2;
        }
    }

    if (NoDisplay()) {
        std::fputs(NoDisplayMessage, stderr);
        return 1;
    }

    try {
        std::string dataFolder =
            engine::DataFolder::Ensure(options.dataFolder.empty() ? engine::DataFolder::Default() : options.dataFolder);
        engine::DataFolderLock lock(dataFolder);

        engine::WindowSettings window;
        window.Width = options.width;
        window.Height = options.height;
        window.Fullscreen = options.fullscreen;
        engine::DesktopHost host(window);
        if (DrawsNowhere(host.GetWindow())) {
            std::fputs(NoDisplayMessage, stderr);
            return 1;
        }
        // Declared after the host: the services go before its window does.
        engine::EngineServices services(host.GetWindow());
        host.OnShutdown = [] { engine::EngineServices::FinishPendingCalls(ShutdownSeconds); };

        // A start step that cannot go on ends the loop after its frame; the reason is reported as any other.
        std::optional<std::string> startFailure;
        JX::Shell::StartFailure::OnFailed = [&](const std::string& reason) {
            if (!startFailure) startFailure = reason;
            host.RequestQuit();
        };
        gorb::StartGame(options, dataFolder);
        int status = host.Run();
        JX::Shell::StartFailure::OnFailed = nullptr;
        if (!startFailure) return status;
        std::fprintf(stderr, "gorb: %s\n", startFailure->c_str());
        engine::DesktopHost::ShowError("Gorb cannot start", *startFailure);
        return 1;
    } catch (const engine::DataFolderInUse& error) {
        std::fprintf(stderr, "gorb: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gorb: %s\n", error.what());
        engine::DesktopHost::ShowError("Gorb cannot start", error.what());
        return 1;
    }
}
