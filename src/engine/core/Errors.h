#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Using an empty or dead handle. The game catches these at the borders of a unit of work and survives.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A checked cast or a checked variant read of the wrong type.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A content file or a stored blob that cannot be read; the message names the file and the place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
