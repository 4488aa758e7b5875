/*
 * Keeps a socket address as the raw bytes the system uses, so sockets can pass it on without
 * conversion. Parse and FromSystem are the ways in, and Parse itself ends in FromSystem, which
 * checks family and length. The accessors read the bytes back through the sockaddr type that
 * Family selects. A length of 0 marks an address that was never set.
 */
#include "engine/net/NetAddress.h"

#include <arpa/inet.h>
#include <cstring>
#include <fmt/format.h>
#include <netinet/in.h>

namespace engine {

// The header declares the storage as a bare 28 bytes, so a platform with larger address types has
// to fail here, before any memcpy.
static_assert(sizeof(sockaddr_in6) <= 28 && sizeof(sockaddr_in) <= 28);

// Copies just the family's own structure, even if `length` is larger; an IPv6 address cut short
// gives nothing.
std::optional<NetAddress> NetAddress::FromSystem(const void* address, std::size_t length) {
    const auto family = static_cast<const sockaddr*>(address)->sa_family;
    if (!((family == AF_INET && length >= sizeof(sockaddr_in)) ||
          (family == AF_INET6 && length >= sizeof(sockaddr_in6))))
        return std::nullopt;
    NetAddress result;
    result._length = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    std::memcpy(result._storage.data(), address, result._length);
    return result;
}

std::optional<NetAddress> NetAddress::Parse(std::string_view numericHost, std::uint16_t port) {
    // inet_pton needs a terminating zero, which a string_view does not promise.
    const std::string host(numericHost);
    sockaddr_in v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        return FromSystem(&v4, sizeof v4);
    }
    sockaddr_in6 v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        return FromSystem(&v6, sizeof v6);
    }
    return std::nullopt;
}

NetAddress NetAddress::Loopback(IpFamily family, std::uint16_t port) {
    // Dereferenced unchecked because both literals always parse.
    return *Parse(family == IpFamily::V4 ? "127.0.0.1" : "::1", port);
}

// An unset address has zeroed storage and so reports V4; callers that care check the length first,
// as Port and Host do.
IpFamily NetAddress::Family() const {
    return reinterpret_cast<const sockaddr*>(_storage.data())->sa_family == AF_INET6 ? IpFamily::V6 : IpFamily::V4;
}

// The port is stored in network byte order, as Parse wrote it with htons.
std::uint16_t NetAddress::Port() const {
    if (_length == 0) return 0;
    if (Family() == IpFamily::V4) return ntohs(reinterpret_cast<const sockaddr_in*>(_storage.data())->sin_port);
    return ntohs(reinterpret_cast<const sockaddr_in6*>(_storage.data())->sin6_port);
}

std::string NetAddress::Host() const {
    if (_length == 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (Family() == IpFamily::V4)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(_storage.data())->sin_addr, text, sizeof text);
    else
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(_storage.data())->sin6_addr, text, sizeof text);
    return text;
}

std::string NetAddress::ToString() const {
    if (_length == 0) return "(none)";
    return Family() == IpFamily::V4 ? fmt::format("{}:{}", Host(), Port()) : fmt::format("[{}]:{}", Host(), Port());
}

// Compares the readable parts instead of raw bytes, so padding and the IPv6 flow and scope fields
// do not count.
bool NetAddress::operator==(const NetAddress& other) const {
    return _length == other._length && Host() == other.Host() && Port() == other.Port();
}

} // namespace engine
