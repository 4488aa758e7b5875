// The driver: plays the game offscreen from a script on a stepped clock.

#include <iostream>

#include "play/Program.h"

int main(int argc, char** argv) {
    // The game's own start comes from its options.
    return play::RunProgram(argc, argv, {}, std::cout, std::cerr);
}
