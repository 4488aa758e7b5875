// The driver: plays the game offscreen from a script on a stepped clock.

#include <iostream>

#include "engine/assets/Content.h"
#include "engine/core/Scene.h"
#include "play/Program.h"

namespace {

// The game's own start, as the game program makes it once its services are up.
void StartGame(const std::string& /*dataFolder*/) {
    if (engine::Content::Find("scenes/Showcase", "json")) engine::SceneManager::Load("scenes/Showcase");
}

} // namespace

int main(int argc, char** argv) {
    play::DriverOptions game;
    game.Start = StartGame;
    return play::RunProgram(argc, argv, std::move(game), std::cout, std::cerr);
}
