#include "play/Program.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/GameConfig.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolderInUse.h"

namespace play {

int RunProgram(int argc, char** argv, DriverOptions game, std::ostream& out, std::ostream& err) {
    DriverOptions options = std::move(game);
    std::string window = "1280x720";
    bool fullscreen = false, qa = false;
    std::string platform = "google", config, script;
    uint64_t seed = 0;

    CLI::App app{"Plays Gorb offscreen from a script, or from standard input, on a stepped clock."};
    app.add_option("--data-dir", options.DataFolder, "Where the player's save lives (default: a fresh temporary one)");
    app.add_option("--window", window, "Screen size as WIDTHxHEIGHT")->check([](const std::string& value) {
        int width = 0, height = 0;
        char x = 0;
        if (std::sscanf(value.c_str(), "%d%c%d", &width, &x, &height) != 3 || x != 'x' || width < 320 || height < 240)
            return std::string("must be WIDTHxHEIGHT, at least 320x240");
        return std::string();
    });
    // Accepted as the game accepts them; offscreen there is no full screen to take.
    app.add_flag("--fullscreen", fullscreen, "Start in full screen");
    app.add_option("--platform", platform, "The device family to behave as")
        ->check(CLI::IsMember({"google", "ios", "taptap", "amazon"}));
    app.add_flag("--qa", qa, "Start in QA mode");
    app.add_option("--config", config, "A JSON file of settings")->check(CLI::ExistingFile);
    app.footer("Script lines (TARGET: a name or path, a \"visible text\", or x,y pixels from the lower left):\n"
               "  tap T | hold T SECONDS | drag T T [SECONDS] | press T [FINGER] | move T [FINGER] | release [FINGER]\n"
               "  key NAME | type TEXT | wait SECONDS | until T | away 10m | restart [10m]\n"
               "  expect visible T | expect hidden T | tree | shot FILE.png | monkey STEPS\n"
               "  include FILE | allow-error TEXT | # comment");
    auto* seedOption = app.add_option("--seed", seed, "Seeds the game's random numbers and the monkey");
    app.add_option("SCRIPT", script, "The script to play; standard input when left out");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        err << "gorb-play: " << error.what() << "\n";
        return 2;
    }
    if (!config.empty()) {
        try {
            gorb::GameConfig::Load(config);
        } catch (const engine::ContentError& error) {
            err << "gorb-play: " << error.what() << "\n";
            return 2;
        }
    }
    std::sscanf(window.c_str(), "%dx%d", &options.Width, &options.Height);
    if (seedOption->count() > 0) options.Seed = seed;
    options.Out = &out;

    // A good run prints only what the script asks for; the game's errors reach the script's verdict instead.
    engine::Log::SetEcho(false, false);
    try {
        Driver driver(options);
        bool passed = false;
        if (script.empty()) {
            std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
            passed = driver.RunText(text, "<stdin>", std::filesystem::current_path());
        } else {
            passed = driver.RunFile(script);
        }
        if (passed) return 0;
        err << driver.Failure() << "\n";
        return 1;
    } catch (const engine::DataFolderInUse& error) {
        err << "gorb-play: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        err << "gorb-play: " << error.what() << "\n";
        return 1;
    }
}

} // namespace play
