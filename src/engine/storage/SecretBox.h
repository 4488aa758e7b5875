#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Seals bytes with a key derived from a password, so that a file is unreadable and any change to it is detected.
/// Deriving the key is deliberately slow (about a tenth of a second), so each key is derived once a process.
class SecretBox {
public:
    explicit SecretBox(std::string password);

    /// A fresh random nonce each call, so equal inputs give different outputs.
    std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> plain) const;
    std::vector<std::uint8_t> Seal(std::string_view plain) const;
    /// Nothing when the bytes were not sealed with this password, or were changed in any way.
    std::optional<std::vector<std::uint8_t>> Open(std::span<const std::uint8_t> sealed) const;

    /// Bytes that sealing adds to the plain text.
    static const std::size_t Overhead;

private:
    std::string _password;
};

} // namespace engine
