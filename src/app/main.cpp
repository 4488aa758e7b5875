// The game: options, wiring, then frames until the player closes the window.

#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/DesktopHost.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderInUse.h"
#include "engine/storage/DataFolderLock.h"

#ifndef GORB_CONTENT_FOLDERS
#define GORB_CONTENT_FOLDERS ""
#endif

namespace {

struct Options {
    std::string dataFolder;
    std::string window = "1280x720";
    bool fullscreen = false;
    std::string platform = "google";
    bool qa = false;
    std::string config;
};

// "content|build/content": the shipped content, then what the build made from it.
void MountContent() {
    std::string folders = GORB_CONTENT_FOLDERS;
    size_t start = 0;
    while (start < folders.size()) {
        size_t end = folders.find('|', start);
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (std::filesystem::is_directory(folder)) engine::Content::Mount(folder);
        if (end == std::string::npos) break;
        start = end + 1;
    }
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

    try {
        std::string dataFolder =
            engine::DataFolder::Ensure(options.dataFolder.empty() ? engine::DataFolder::Default() : options.dataFolder);
        engine::DataFolderLock lock(dataFolder);

        engine::WindowSettings window;
        std::sscanf(options.window.c_str(), "%dx%d", &window.Width, &window.Height);
        window.Fullscreen = options.fullscreen;
        engine::DesktopHost host(window);

        MountContent();
        engine::InstallContentLayer();
        engine::SceneManager::Load("scenes/Showcase");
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
