#pragma once

#include <stdexcept>

namespace engine {

/// A string table that cannot be loaded; the message names the file and the key.
class LocaleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
