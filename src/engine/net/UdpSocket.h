#pragma once

#include "engine/net/NetAddress.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// One datagram as it arrived.
struct Datagram {
    NetAddress From;
    std::vector<std::uint8_t> Bytes;
};

/// A non-blocking UDP socket: sending never waits, and Receive returns at once with a datagram or nothing. A
/// socket of each family is opened when first needed, so one object can talk to IPv4 and IPv6 peers.
class UdpSocket {
public:
    UdpSocket();
    /// Listens at `local` (port 0 picks a free one); throws NetError when the address cannot be bound.
    explicit UdpSocket(const NetAddress& local);
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    /// False when the datagram could not be handed to the system (no route, buffer full, too large).
    bool SendTo(const NetAddress& to, std::span<const std::uint8_t> bytes);
    /// The next waiting datagram, if any; never waits.
    std::optional<Datagram> Receive();
    /// Where the socket of that family is bound, once it exists.
    std::optional<NetAddress> LocalAddress(IpFamily family) const;

private:
    int& Descriptor(IpFamily family) { return family == IpFamily::V4 ? _v4 : _v6; }
    bool Open(IpFamily family);

    int _v4 = -1;
    int _v6 = -1;
};

} // namespace engine
