/*
 * Replaces a file's content in one step, so readers find either the old content or the complete
 * new one. Bytes go to a temporary file beside the target, and Commit flushes it, renames it over
 * the target and flushes the folder. The open descriptor _fd marks an object as uncommitted:
 * Append and Commit require it, and the destructor discards the temporary file while it is set.
 * Failures throw StorageError with the errno text, so errno is saved wherever cleanup calls could
 * change it.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/storage/StorageError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view what, const std::string& path) {
    throw StorageError(fmt::format("{}: {}: {}", path, what, std::strerror(errno)));
}

std::string FolderOf(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, which open would reject, so the current folder stands
    // in: "a.json" gives ".", "/data/a.json" gives "/data".
    return parent.empty() ? "." : parent.string();
}

} // namespace

AtomicFile::AtomicFile(std::string path, mode_t mode) : _path(std::move(path)) {
    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkostemp replaces the X characters in place, so pattern holds the real name afterwards.
    std::string pattern = _path + ".tmp-XXXXXX";
    _fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (_fd < 0) Fail("cannot create a temporary file", _path);
    _temporaryPath = pattern;
    // mkostemp creates the file for its owner only; fchmod then sets the wanted mode exactly,
    // without the umask. The destructor does not run when a constructor throws, so this branch
    // cleans up itself.
    if (fchmod(_fd, mode) != 0) {
        const int error = errno;
        ::close(_fd);
        ::unlink(_temporaryPath.c_str());
        errno = error;
        Fail("cannot set the file mode", _path);
    }
}

AtomicFile::~AtomicFile() {
    if (_fd >= 0) {
        ::close(_fd);
        ::unlink(_temporaryPath.c_str());
    }
}

void AtomicFile::Append(std::span<const std::uint8_t> bytes) {
    if (_fd < 0) throw StorageError(fmt::format("{}: already committed", _path));
    while (!bytes.empty()) {
        const ssize_t written = ::write(_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", _temporaryPath);
        }
        // write may take only part of the data: if 4 of 10 bytes go out, the loop goes on with the
        // remaining 6.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void AtomicFile::Commit() {
    if (_fd < 0) throw StorageError(fmt::format("{}: already committed", _path));
    // Flushing must come before the rename; otherwise a crash could leave the target's name on a
    // file whose data never reached the disk. On failure _fd is still set, so the destructor
    // removes the temporary file.
    if (::fsync(_fd) != 0) Fail("cannot flush", _temporaryPath);
    const int fd = _fd;
    // Cleared before close so that the destructor cannot close the same descriptor number again.
    // From here on the destructor no longer cleans up, so the failure branches below unlink the
    // temporary file themselves.
    _fd = -1;
    if (::close(fd) != 0) {
        ::unlink(_temporaryPath.c_str());
        Fail("cannot close", _temporaryPath);
    }
    if (::rename(_temporaryPath.c_str(), _path.c_str()) != 0) {
        const int error = errno;
        ::unlink(_temporaryPath.c_str());
        errno = error;
        Fail("cannot replace", _path);
    }
    // The rename is a change to the folder, so the folder needs its own flush to survive a crash.
    // A failure from here on throws although the new content is already in place.
    const std::string folder = FolderOf(_path);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) Fail("cannot open the folder to flush it", folder);
    const int synced = ::fsync(folderFd);
    const int error = errno;
    ::close(folderFd);
    errno = error;
    if (synced != 0) Fail("cannot flush the folder", folder);
}

void AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes, mode_t mode) {
    AtomicFile file(path, mode);
    file.Append(bytes);
    file.Commit();
}

void AtomicFile::Write(const std::string& path, std::string_view text, mode_t mode) {
    Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), mode);
}

std::optional<std::string> AtomicFile::Read(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file gives no value. An existing empty file gives an empty string, and
        // any other failure to open throws.
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot open", path);
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            errno = error;
            Fail("cannot read", path);
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

} // namespace engine
