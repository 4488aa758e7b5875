#pragma once

#include <optional>
#include <string>

namespace engine {

/// Where the game keeps its files by default: $XDG_DATA_HOME/gorb, or ~/.local/share/gorb.
class DataFolder {
public:
    /// The default folder; throws StorageError when neither variable nor the user's home can be found.
    static std::string Default();
    /// Creates the folder and its parents (mode 0700 for new ones) and returns it; throws StorageError.
    static std::string Ensure(const std::string& path);
};

} // namespace engine
