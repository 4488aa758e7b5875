#pragma once

#include <iosfwd>

#include "play/Driver.h"

namespace play {

/// The command line of the driver: game options, --seed N and a script (or standard input). Returns the exit status:
/// 0 when every line held, 1 on a failure (named on `err` as SCRIPT:LINE: message), 2 on a bad option. `game` says
/// how the game starts; the command line sets the rest.
int RunProgram(int argc, char** argv, DriverOptions game, std::ostream& out, std::ostream& err);

} // namespace play
