#pragma once

#include <string>

namespace engine {

/// Keeps other processes out of a data folder while it is held: an exclusive lock on a file in the folder, which
/// the system releases when the process ends however it ends.
class DataFolderLock {
public:
    /// Throws DataFolderInUse when another holder has the folder, StorageError when the lock file cannot be opened.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    const std::string& Folder() const { return _folder; }

private:
    std::string _folder;
    int _fd = -1;
};

} // namespace engine
