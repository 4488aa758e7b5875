// The driver: plays the game offscreen from a script on a stepped clock.

#include <iostream>

#include "app/GameOptions.h"
#include "play/Program.h"

int main(int argc, char** argv) {
    play::DriverOptions game;
    game.Start = [](const std::string& dataFolder) { gorb::StartGame({}, dataFolder); };
    return play::RunProgram(argc, argv, std::move(game), std::cout, std::cerr);
}
