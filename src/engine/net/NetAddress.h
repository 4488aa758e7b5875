#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class IpFamily { V4, V6 };

/// An IPv4 or IPv6 address with a port, as sockets use it.
class NetAddress {
public:
    NetAddress() = default;
    /// A numeric address ("127.0.0.1", "::1"); nothing for a name, which needs the resolver.
    static std::optional<NetAddress> Parse(std::string_view numericHost, std::uint16_t port);
    static NetAddress Loopback(IpFamily family, std::uint16_t port);
    /// From a system socket address of `length` bytes; nothing for other families.
    static std::optional<NetAddress> FromSystem(const void* address, std::size_t length);

    IpFamily Family() const;
    std::uint16_t Port() const;
    /// "1.2.3.4:123" or "[::1]:123".
    std::string ToString() const;
    /// The host part alone.
    std::string Host() const;

    const void* SystemAddress() const { return _storage.data(); }
    std::size_t SystemLength() const { return _length; }

    bool operator==(const NetAddress& other) const;

private:
    // Room for a sockaddr_in6, aligned for it; the header keeps the system's types out.
    alignas(8) std::array<std::uint8_t, 28> _storage{};
    std::size_t _length = 0;
};

} // namespace engine
