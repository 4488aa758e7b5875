#pragma once

#include "engine/storage/StorageError.h"

namespace engine {

/// Another process, or another lock in this one, already holds the data folder.
class DataFolderInUse : public StorageError {
public:
    using StorageError::StorageError;
};

} // namespace engine
