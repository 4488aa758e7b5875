#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A file or folder that could not be read, written or locked; the message names it.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
