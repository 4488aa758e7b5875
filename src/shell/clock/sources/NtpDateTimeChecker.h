#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/time/DateTime.h"

namespace JX::Shell {

/// Asks one SNTP server for the time: a 48-byte client request by UDP, and the transmit time of the server's reply.
class NtpDateTimeChecker {
public:
    static constexpr std::string_view ClassName = "NtpDateTimeChecker";
    static constexpr std::size_t PacketSize = 48;

    // The UTC time of the server, or none when it cannot be asked, stays silent until cancelled, or answers
    // something that is no server's time. The port is the settings' NTP port.
    static engine::Task<std::optional<engine::DateTime>> GetNetworkUtcTimeAsync(std::string ntpServer,
                                                                                engine::CancellationToken cancellation);

    // The transmit time of a reply; throws std::runtime_error for a reply that is too short, not from a server, from
    // an unsynchronised or refusing server, or without a transmit time.
    static engine::DateTime ReadReply(std::span<const std::uint8_t> reply);

    // The four low bytes of `x` in reverse order.
    static std::uint64_t SwapEndianness(std::uint64_t x);
};

} // namespace JX::Shell
