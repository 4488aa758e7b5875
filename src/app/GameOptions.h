#pragma once

#include <string>

namespace CLI {
class App;
}
namespace QV::Brel::Core {
enum class Platform;
}

namespace gorb {

/// The options the game takes, the same for the game and for the driver that plays it.
struct GameOptions {
    std::string dataFolder;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string platform = "google";
    bool qa = false;
    std::string config;
};

// Adds the game's options to a command line; `dataFolderHelp` says what an absent --data-dir means.
void AddGameOptions(CLI::App& app, GameOptions& options, const std::string& dataFolderHelp);

// The platform that a --platform value names.
QV::Brel::Core::Platform PlatformOf(const std::string& option);

// The game's own start, once the engine's services are up: it opens the first scene.
void StartGame(const GameOptions& options, const std::string& dataFolder);

} // namespace gorb
