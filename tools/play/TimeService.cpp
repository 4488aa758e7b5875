/*
 * Answers SNTP requests on a loopback UDP socket with a time the caller supplies. The constructor
 * binds the socket, Port tells a client where to send, and each call of Serve drains the requests
 * waiting at that moment. Nothing is answered between calls, so the caller has to keep calling
 * Serve.
 */
#include "play/TimeService.h"

#include <algorithm>
#include <array>

namespace play {

namespace {

constexpr std::size_t PacketSize = 48;
constexpr std::size_t OriginateOffset = 24;
constexpr std::size_t ReceiveOffset = 32;
constexpr std::size_t TransmitOffset = 40;

// Seconds since 1900 and the fraction in units of 2^-32 s, big-endian, at `offset`.
void WriteStamp(std::array<std::uint8_t, PacketSize>& packet, std::size_t offset, engine::DateTime utc) {
    const engine::DateTime era(1900, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    const std::int64_t ticks = (utc - era).Ticks();
    // Whole seconds go in the first four bytes and the rest, scaled by 2^32, in the next four:
    // half a second becomes 0x80000000.
    const auto seconds = static_cast<std::uint32_t>(ticks / engine::TimeSpan::TicksPerSecond);
    const auto fraction =
        static_cast<std::uint32_t>((static_cast<std::uint64_t>(ticks % engine::TimeSpan::TicksPerSecond) << 32) /
                                   engine::TimeSpan::TicksPerSecond);
    for (int i = 0; i < 4; ++i) {
        packet[offset + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        packet[offset + 4 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
}

} // namespace

// Port 0 lets the system pick a free port, which Port reads back from the bound socket.
TimeService::TimeService() : _socket(engine::NetAddress::Loopback(engine::IpFamily::V4, 0)) {}

std::uint16_t TimeService::Port() const {
    return _socket.LocalAddress(engine::IpFamily::V4)->Port();
}

void TimeService::Serve(engine::DateTime utcNow) {
    while (auto request = _socket.Receive()) {
        // Packets too short to hold the header are dropped uncounted, which also keeps the reads
        // below within bounds.
        if (request->Bytes.size() < PacketSize) continue;
        // Counted before the silent check, so Requests includes those left unanswered.
        ++_requests;
        if (Silent) continue;
        std::array<std::uint8_t, PacketSize> reply{};
        // The client's version, server mode, a primary server's stratum.
        reply[0] = static_cast<std::uint8_t>((request->Bytes[0] & 0x38) | 4);
        reply[1] = 1;
        reply[12] = 'L', reply[13] = 'O', reply[14] = 'C', reply[15] = 'L';
        // The client's transmit stamp returns as the originate stamp, by which it can match the
        // reply to its request.
        std::copy_n(request->Bytes.begin() + TransmitOffset, 8, reply.begin() + OriginateOffset);
        WriteStamp(reply, ReceiveOffset, utcNow);
        WriteStamp(reply, TransmitOffset, utcNow);
        _socket.SendTo(request->From, reply);
    }
}

} // namespace play
