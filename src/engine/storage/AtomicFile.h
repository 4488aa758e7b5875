#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace engine {

/// Replaces a file so that a crash at any moment leaves either the old content or the new, never a mix: the bytes go
/// to a temporary file in the same folder, which is flushed to disk and then renamed over the target.
class AtomicFile {
public:
    /// Writes `bytes` to `path` at once; throws StorageError naming the path.
    static void Write(const std::string& path, std::span<const std::uint8_t> bytes, mode_t mode = 0644);
    static void Write(const std::string& path, std::string_view text, mode_t mode = 0644);
    /// The whole file, or nothing when it does not exist; throws StorageError when it exists but cannot be read.
    static std::optional<std::string> Read(const std::string& path);

    /// Starts a replacement of `path`; nothing is visible there until Commit.
    explicit AtomicFile(std::string path, mode_t mode = 0644);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    /// Without a Commit the temporary file is removed and the target is left as it was.
    ~AtomicFile();

    void Append(std::span<const std::uint8_t> bytes);
    /// Flushes, renames over the target and flushes the folder, so the rename itself survives a power cut.
    void Commit();
    const std::string& TemporaryPath() const { return _temporaryPath; }

private:
    std::string _path;
    std::string _temporaryPath;
    int _fd = -1;
};

} // namespace engine
