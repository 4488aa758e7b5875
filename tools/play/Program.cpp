/*
 * Turns a command line into DriverOptions, plays one script with a Driver and reports the outcome
 * as an exit status. Options are parsed first, then a given config file is loaded, then the
 * remaining settings are copied over the caller's options. The Driver is built last, so a bad
 * option or config ends the run before any game starts.
 */
#include "play/Program.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/GameConfig.h"
#include "app/GameOptions.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolderInUse.h"

namespace play {

int RunProgram(int argc, char** argv, DriverOptions game, std::ostream& out, std::ostream& err) {
    DriverOptions options = std::move(game);
    gorb::GameOptions gameOptions;
    std::string script;
    uint64_t seed = 0;

    CLI::App app{"Plays Gorb offscreen from a script, or from standard input, on a stepped clock."};
    // Accepted as the game accepts them; offscreen there is no full screen to take.
    gorb::AddGameOptions(app, gameOptions, "Where the player's save lives (default: a fresh temporary one)");
    app.footer("Script lines (TARGET: a name or path, a \"visible text\", or x,y pixels from the lower left):\n"
               "  to-farm (answers the start's pages until the farm takes touches)\n"
               "  tap T | hold T SECONDS | drag T T [SECONDS] | press T [FINGER] | move T [FINGER] | release [FINGER]\n"
               "  pull T T (straight up out of the first, over to the second, let go)\n"
               "  seek T FROM TO (swipes from FROM to TO, then back, until T shows well inside the screen)\n"
               "  key NAME | type TEXT | console LINE | wait SECONDS | until T | away 10m | restart [10m]\n"
               "  expect visible T | expect hidden T | expect scene NAME | expect record /POINTER VALUE\n"
               "    (a pointer's step [FIELD=VALUE] picks the list's element whose FIELD is VALUE)\n"
               "  expect sound on|off | expect at X,Y NAME | expect text T \"TEXT\" | expect console \"TEXT\" | "
               "expect colour T RRGGBB | tree | record | shot FILE.png\n"
               "  monkey STEPS | back-to-farm (by the back key or a visible button) | count | expect count "
               "(the inventory, seeds, plants and placed things are as counted)\n"
               "  include FILE | allow-error TEXT | start-at 2027-03-10T09:00 (local, before the game starts) | "
               "# comment\n"
               "  qa page (as --qa: the QA page opens, before the game starts) | qa ignore-guide");
    // The option's handle is kept because its count tells a given "--seed 0" from no seed at all;
    // the value alone is 0 in both cases.
    auto* seedOption = app.add_option("--seed", seed, "Seeds the game's random numbers and the monkey");
    int monkeySteps = 0;
    // The range check runs during parsing, so 0 steps is refused as a bad option with status 2.
    auto* stepsOption =
        app.add_option("--monkey-steps", monkeySteps,
                       "Runs each monkey line of the script this many steps, telling every 250 on standard error")
            ->check(CLI::Range(1, 10000000));
    app.add_option("SCRIPT", script, "The script to play; standard input when left out");
    try {
        // CLI11 reports a request for help by throwing. CallForHelp is itself a kind of
        // ParseError, so its handler has to stand first, or asking for help would end with status
        // 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        err << "gorb-play: " << error.what() << "\n";
        return 2;
    }
    // Loaded ahead of the Driver, so that content errors in the config count as a bad option,
    // status 2, and not as a failed script, status 1.
    if (!gameOptions.config.empty()) {
        try {
            gorb::GameConfig::Load(gameOptions.config);
        } catch (const engine::ContentError& error) {
            err << "gorb-play: " << error.what() << "\n";
            return 2;
        }
    }
    options.DataFolder = gameOptions.dataFolder;
    // A start function set by the caller is left alone. The default one captures the game options
    // by value, so it does not depend on this function's local variables.
    if (!options.Start)
        options.Start = [gameOptions](const std::string& folder) { gorb::StartGame(gameOptions, folder); };
    options.Width = gameOptions.width;
    options.Height = gameOptions.height;
    // Without the option, the seed the caller put in the options stays as it was; the same goes
    // for the monkey steps below.
    if (seedOption->count() > 0) options.Seed = seed;
    if (stepsOption->count() > 0) options.MonkeySteps = monkeySteps;
    options.Out = &out;

    // A good run prints only what the script asks for; the game's errors reach the script's verdict instead.
    engine::Log::SetEcho(false, false);
    try {
        Driver driver(options);
        bool passed = false;
        if (script.empty()) {
            // Standard input is read to its end before the first line is played, so lines cannot
            // be fed in answer to output. Its includes are found from the working directory.
            std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
            passed = driver.RunText(text, "<stdin>", std::filesystem::current_path());
        } else {
            passed = driver.RunFile(script);
        }
        if (passed) return 0;
        // A failure of the script is printed as the Driver words it, without the program name that
        // the errors caught below are given. Both end with status 1.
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
