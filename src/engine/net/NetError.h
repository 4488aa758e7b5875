#pragma once

#include <stdexcept>

namespace engine {

/// A socket the system would not give or bind; the message names the address.
class NetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
