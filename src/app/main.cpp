// The game: options, wiring, then frames until the player closes the window.

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/GameConfig.h"
#include "engine/assets/Content.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/EngineServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderInUse.h"
#include "engine/storage/DataFolderLock.h"

namespace {

struct Options {
    std::string dataFolder;
    std::string window = "1280x720";
    bool fullscreen = false;
    std::string platform = "google";
    bool qa = false;
    std::string config;
};

// How long pending web calls may take after quit before the process ends anyway.
constexpr double ShutdownSeconds = 2.0;

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// No X or Wayland display to open, and no other video driver asked for.
bool NoDisplay() {
    return !Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Gorb: sow, water and harvest, then make a home of it."};
    app.set_version_flag("--version", "Gorb 1.0.0");
    app.add_option("--data-dir", options.dataFolder, "Where the player's save lives (default: the XDG data folder)");
    app.add_option("--window", options.window, "Window size as WIDTHxHEIGHT")->check([](const std::string& value) {
        int width = 0, height = 0;
        char x = 0;
        if (std::sscanf(value.c_str(), "%d%c%d", &width, &x, &height) != 3 || x != 'x' || width < 320 || height < 240)
            return std::string("must be WIDTHxHEIGHT, at least 320x240");
        return std::string();
    });
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    app.add_option("--platform", options.platform, "The device family to behave as")
        ->check(CLI::IsMember({"google", "ios", "taptap", "amazon"}));
    app.add_flag("--qa", options.qa, "Start in QA mode");
    app.add_option("--config", options.config, "A JSON file of settings")->check(CLI::ExistingFile);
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
        } catch (const engine::ContentError& error) {
            std::fprintf(stderr, "gorb: %s\n", error.what());
            return 2;
        }
    }

    if (NoDisplay()) {
        std::fputs("gorb: Gorb needs a display to open its window; set DISPLAY or run under Xvfb\n", stderr);
        return 1;
    }

    try {
        std::string dataFolder =
            engine::DataFolder::Ensure(options.dataFolder.empty() ? engine::DataFolder::Default() : options.dataFolder);
        engine::DataFolderLock lock(dataFolder);

        engine::WindowSettings window;
        std::sscanf(options.window.c_str(), "%dx%d", &window.Width, &window.Height);
        window.Fullscreen = options.fullscreen;
        engine::DesktopHost host(window);
        // Declared after the host: the services go before its window does.
        engine::EngineServices services(host.GetWindow());
        host.OnShutdown = [] { engine::EngineServices::FinishPendingCalls(ShutdownSeconds); };

        if (engine::Content::Find("scenes/Showcase", "json")) engine::SceneManager::Load("scenes/Showcase");
        return host.Run();
    } catch (const engine::DataFolderInUse& error) {
        std::fprintf(stderr, "gorb: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gorb: %s\n", error.what());
        engine::DesktopHost::ShowError("Gorb cannot start", error.what());
        return 1;
    }
}
