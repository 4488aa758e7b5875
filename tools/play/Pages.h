#pragma once

#include <string>

namespace play {

// Opens one of the game's pages as its own caller would, for scripts that look at pages no touch reaches yet.
// Returns a message naming the pages it knows when `page` is none of them, else an empty string.
std::string OpenPage(const std::string& page, const std::string& argument);

} // namespace play
