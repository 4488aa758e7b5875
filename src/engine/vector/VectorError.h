#pragma once

#include <stdexcept>

namespace engine {

/// A vector picture that cannot be read or drawn as written; the message names the file and the place.
class VectorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
