#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace play {

/// One word of a script line; a quoted word keeps its spaces and never reads as a number or a path.
struct Word {
    std::string Text;
    bool Quoted = false;
};

/// A line that does something, with the file and line it came from. Includes are already expanded.
struct ScriptLine {
    std::string File;
    int Line = 0;
    std::vector<Word> Words;
    // Everything after the first word, trimmed, for commands that take free text.
    std::string Rest;
};

/// A script that cannot be read; the message starts with "SCRIPT:LINE: ".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a script and every file it includes (relative to the including file). Throws ScriptError on an unreadable
// file, an unclosed quote or an include cycle.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);
// The same for text already read; `name` is what messages call it and `folder` is where its includes are found.
std::vector<ScriptLine> ParseScript(std::string_view text, const std::string& name,
                                    const std::filesystem::path& folder);

} // namespace play
