#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace play {

/// The command line of the driver: game options, --seed N and a script (or standard input). Returns the exit status:
/// 0 when every line held, 1 on a failure (named on `err` as SCRIPT:LINE: message), 2 on a bad option.
int RunProgram(int argc, char** argv, std::function<void(const std::string& dataFolder)> start, std::ostream& out,
               std::ostream& err);

} // namespace play
