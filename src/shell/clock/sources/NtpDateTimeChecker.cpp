/*
 * Looks up the server's name, sends one UDP request to a chosen address and polls the socket once
 * a frame until that address answers. The reply then goes through ReadReply, which checks it and
 * turns its transmit stamp into a UTC time. Errors thrown on the way, ReadReply's included, are
 * logged and become an empty result, so a race over several servers just moves on.
 */
#include "shell/clock/sources/NtpDateTimeChecker.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/net/Network.h"
#include "engine/net/UdpSocket.h"
#include "framework/helpers/DateTimeExtension.h"
#include "scene/kernel/GameLogger.h"
#include "shell/clock/sources/InternetTimeSettings.h"

namespace JX::Shell {

using engine::DateTime;
using engine::NetAddress;
using QV::Brel::Core::GameLogger;

namespace {

// Leap indicator 0, version 3, mode 3 (client).
constexpr std::uint8_t ClientHeader = 0x1B;
constexpr int ServerMode = 4;
// The stamp is two 32-bit words, whole seconds at 40 and the fraction of a second at 44, so it
// ends exactly at the 48 bytes of a packet.
constexpr std::size_t TransmitOffset = 40;

// Reads four bytes, so the caller must make sure that `offset` + 4 lies within the span; memcpy
// spares it any need for alignment.
std::uint64_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    // The wire is big-endian; this machine is not.
    return NtpDateTimeChecker::SwapEndianness(word);
}

} // namespace

// 0x11223344 becomes 0x44332211; bits above the low 32 are masked away.
std::uint64_t NtpDateTimeChecker::SwapEndianness(std::uint64_t x) {
    return ((x & 0x000000ffu) << 24) | ((x & 0x0000ff00u) << 8) | ((x & 0x00ff0000u) >> 8) | ((x & 0xff000000u) >> 24);
}

DateTime NtpDateTimeChecker::ReadReply(std::span<const std::uint8_t> reply) {
    // Comes before any read, as the words below reach up to byte 47.
    if (reply.size() < PacketSize) throw std::runtime_error(fmt::format("the reply has only {} bytes", reply.size()));
    // The low three bits: a first byte of 0x1C gives mode 4, while the client's own 0x1B would
    // give 3 and be refused.
    const int mode = reply[0] & 0x07;
    const int stratum = reply[1];
    const std::uint64_t seconds = ReadWord(reply, TransmitOffset);
    const std::uint64_t fraction = ReadWord(reply, TransmitOffset + 4);
    // A refusal (stratum 0), an unsynchronised server (16 and up) or an empty stamp would set the clock to 1900.
    if (mode != ServerMode || stratum < 1 || stratum > 15 || (seconds == 0 && fraction == 0))
        throw std::runtime_error(fmt::format("the reply carries no server time (mode {}, stratum {}, transmit {}.{})",
                                             mode, stratum, seconds, fraction));
    // The fraction counts in units of 1/2^32 second: 0x80000000 * 1000 / 2^32 is 500 ms.
    // Multiplying first keeps the milliseconds that the integer division would drop, and 64 bits
    // hold the product.
    const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000) / 0x100000000ull;
    return DateTime(1900, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc) +
           engine::TimeSpan(static_cast<std::int64_t>(milliseconds) * engine::TimeSpan::TicksPerMillisecond);
}

engine::Task<std::optional<DateTime>>
NtpDateTimeChecker::GetNetworkUtcTimeAsync(std::string ntpServer,
                                           [[maybe_unused]] engine::CancellationToken cancellation) {
    GameLogger::Log(ClassName, "start NTP:" + ntpServer);
    std::array<std::uint8_t, PacketSize> request{};
    request[0] = ClientHeader;

    engine::DnsResolver& dns = engine::Network::Main().Dns;
    engine::DnsLookupId lookup;
    try {
        engine::TaskCompletionSource<engine::DnsResult> resolved;
        // The callback holds a copy of `resolved` that completes the same task; the id is kept so
        // that a cancel can stop the lookup.
        lookup = dns.Resolve(ntpServer, InternetTimeSettings::Current().NtpPort,
                             [resolved](const engine::DnsResult& result) { resolved.SetResult(result); });
        const engine::DnsResult addresses = co_await resolved.GetTask();
        // The lookup is over, so the cancel handler below must not cancel it.
        lookup = {};
        if (!addresses.Succeeded())
            throw std::runtime_error(addresses.Error.empty() ? "the name has no address" : addresses.Error);

        std::optional<NetAddress> server;
        if (InternetTimeSwitches::UseIPV4ForNTP) {
            for (const NetAddress& address : addresses.Addresses)
                if (address.Family() == engine::IpFamily::V4) {
                    server = address;
                    break;
                }
            if (!server) {
                GameLogger::LogError(ClassName, "No IPv4 address found.");
                co_return std::nullopt;
            }
        } else {
            server = addresses.Addresses.front();
        }

        engine::UdpSocket socket;
        if (!socket.SendTo(*server, request))
            throw std::runtime_error("the request could not be sent to " + server->ToString());
        std::optional<engine::Datagram> reply;
        for (;;) {
            // Only the server asked may answer.
            while (auto datagram = socket.Receive())
                if (datagram->From == *server) {
                    reply = std::move(datagram);
                    break;
                }
            if (reply) break;
            // The loop never tests the token itself: a cancel arrives as TaskCanceled from this
            // wait.
            co_await engine::NextFrame();
        }

        const DateTime time = ReadReply(reply->Bytes);
        GameLogger::Log(ClassName,
                        "got result from :" + ntpServer + " = " + QVCommon::DateTimeExtension::ToFormatString(time));
        co_return time;
    } catch (const engine::TaskCanceled&) {
        if (lookup) dns.Cancel(lookup);
        GameLogger::Log(ClassName, "cancel :" + ntpServer);
        co_return std::nullopt;
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Error fetching time from " + ntpServer + ": " + error.what());
        GameLogger::LogException(error);
        co_return std::nullopt;
    }
}

} // namespace JX::Shell
