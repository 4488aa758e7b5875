#pragma once

#include "engine/storage/StorageError.h"

#include <string>

namespace engine {

/// A database call that failed; the message names the file, the statement and the reason.
class DatabaseError : public StorageError {
public:
    DatabaseError(std::string file, std::string statement, const std::string& reason);

    const std::string& File() const { return _file; }
    const std::string& Statement() const { return _statement; }

private:
    std::string _file;
    std::string _statement;
};

} // namespace engine
