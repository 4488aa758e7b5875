/*
 * Holds a data folder by keeping an flock on its .lock file. The open descriptor is the lock: the
 * constructor takes it, a move passes it on, and closing it releases it. A descriptor of -1 means
 * nothing is held.
 */
#include "engine/storage/DataFolderLock.h"

#include "engine/storage/DataFolderInUse.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {

DataFolderLock::DataFolderLock(const std::string& folder) : _folder(folder) {
    const std::string path = folder + "/.lock";
    // Close-on-exec, or a browser started from the game would keep the folder locked after the game quits.
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_fd < 0) throw StorageError(fmt::format("{}: cannot open the lock file: {}", path, std::strerror(errno)));
    // LOCK_NB makes a folder that is already held fail at once instead of waiting.
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno, and closed here because a constructor
        // that throws never reaches its destructor.
        const int error = errno;
        ::close(_fd);
        _fd = -1;
        if (error == EWOULDBLOCK) throw DataFolderInUse(fmt::format("{} is in use by another process", folder));
        throw StorageError(fmt::format("{}: cannot lock: {}", path, std::strerror(error)));
    }
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : _folder(std::move(other._folder)), _fd(std::exchange(other._fd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The folder held so far is released before the other one's is taken over.
        if (_fd >= 0) ::close(_fd);
        _folder = std::move(other._folder);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

} // namespace engine
