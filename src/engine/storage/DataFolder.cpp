/*
 * Chooses the default data folder and creates folders on demand. Default only works out a path and
 * touches nothing on disk; Ensure makes the path exist and hands it back, so the two can be
 * chained. Both report failure by throwing StorageError.
 */
#include "engine/storage/DataFolder.h"

#include "engine/storage/StorageError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::string DataFolder::Default() {
    // The XDG base directory rules ignore relative values.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return (std::filesystem::path(dataHome) / "gorb").string();
    // An unset, empty or relative HOME falls back to the user's entry in the password database.
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') throw StorageError("no data folder: neither XDG_DATA_HOME nor a home folder is set");
    return (std::filesystem::path(home) / ".local" / "share" / "gorb").string();
}

std::string DataFolder::Ensure(const std::string& path) {
    std::filesystem::path current;
    // For /a/b the loop tries /, /a and /a/b in turn, since mkdir creates one level at a time.
    for (const auto& part : std::filesystem::path(path)) {
        current /= part;
        if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST)
            throw StorageError(fmt::format("{}: cannot create the folder: {}", current.string(), std::strerror(errno)));
    }
    std::error_code error;
    // EEXIST above is also what a plain file gives, so the final path is checked here; the
    // error_code overload turns a failed check into false instead of another exception type.
    if (!std::filesystem::is_directory(path, error)) throw StorageError(fmt::format("{}: not a folder", path));
    return path;
}

} // namespace engine
