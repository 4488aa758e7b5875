/*
 * Sends and receives datagrams through up to two descriptors, one per IP family, where -1 means
 * not open. Binding to a local address opens that family at once; otherwise SendTo opens what the
 * target needs through Open. Receive and LocalAddress look only at descriptors that already exist,
 * so an object that has neither bound nor sent receives nothing. The object owns its descriptors,
 * and moving it hands them over.
 */
#include "engine/net/UdpSocket.h"

#include "engine/net/NetError.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace engine {

UdpSocket::UdpSocket() = default;

UdpSocket::UdpSocket(const NetAddress& local) {
    if (!Open(local.Family()))
        throw NetError(fmt::format("{}: no UDP socket: {}", local.ToString(), std::strerror(errno)));
    const int fd = Descriptor(local.Family());
    if (::bind(fd, static_cast<const sockaddr*>(local.SystemAddress()), static_cast<socklen_t>(local.SystemLength())) !=
        0) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // by hand above.
        Descriptor(local.Family()) = -1;
        throw NetError(fmt::format("{}: cannot listen: {}", local.ToString(), std::strerror(error)));
    }
}

// The source is left at -1, so each descriptor is closed by one owner only; the source can still
// open new ones by sending.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : _v4(std::exchange(other._v4, -1)), _v6(std::exchange(other._v6, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        this->~UdpSocket();
        _v4 = std::exchange(other._v4, -1);
        _v6 = std::exchange(other._v6, -1);
    }
    return *this;
}

UdpSocket::~UdpSocket() {
    if (_v4 >= 0) ::close(_v4);
    if (_v6 >= 0) ::close(_v6);
}

// Does nothing when the family is already open. After a failure the descriptor is negative, so the
// next call tries again.
bool UdpSocket::Open(IpFamily family) {
    int& fd = Descriptor(family);
    if (fd >= 0) return true;
    fd = ::socket(family == IpFamily::V4 ? AF_INET : AF_INET6, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 && family == IpFamily::V6) {
        // Keep the IPv6 socket to IPv6, since IPv4 has its own.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    }
    return fd >= 0;
}

bool UdpSocket::SendTo(const NetAddress& to, std::span<const std::uint8_t> bytes) {
    // An unset address has no length and is refused before a socket is opened for it.
    if (to.SystemLength() == 0 || !Open(to.Family())) return false;
    ssize_t sent;
    // A signal can interrupt the call before anything is sent, so only that error is retried; a
    // full buffer ends the loop and returns false.
    do {
        sent = ::sendto(Descriptor(to.Family()), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                        static_cast<const sockaddr*>(to.SystemAddress()), static_cast<socklen_t>(to.SystemLength()));
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(bytes.size());
}

// IPv4 is asked first, and IPv6 is read only in a call where IPv4 gave nothing. To drain the
// socket, call until nothing comes back.
std::optional<Datagram> UdpSocket::Receive() {
    for (const int fd : {_v4, _v6}) {
        if (fd < 0) continue;
        // The largest datagram UDP can carry.
        std::vector<std::uint8_t> buffer(65536);
        sockaddr_storage from{};
        socklen_t length = sizeof from;
        ssize_t received;
        do {
            received =
                ::recvfrom(fd, buffer.data(), buffer.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &length);
        } while (received < 0 && errno == EINTR);
        if (received < 0) continue; // nothing waiting, or an error report of an earlier send
        auto sender = NetAddress::FromSystem(&from, length);
        if (!sender) continue;
        // Cuts the buffer to what arrived. An empty datagram is valid and comes back with no
        // bytes, which differs from having none.
        buffer.resize(static_cast<std::size_t>(received));
        return Datagram{*sender, std::move(buffer)};
    }
    return std::nullopt;
}

// After binding to port 0 this tells which port the system picked.
std::optional<NetAddress> UdpSocket::LocalAddress(IpFamily family) const {
    const int fd = family == IpFamily::V4 ? _v4 : _v6;
    if (fd < 0) return std::nullopt;
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) return std::nullopt;
    return NetAddress::FromSystem(&local, length);
}

} // namespace engine
