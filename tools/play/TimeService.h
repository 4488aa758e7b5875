#pragma once

#include <cstdint>

#include "engine/core/time/DateTime.h"
#include "engine/net/UdpSocket.h"

namespace play {

/// The network time a driven game asks for, served on loopback from the driver's own clock: an SNTP server that
/// answers between frames, so no frame passes while a request waits.
class TimeService {
public:
    TimeService();

    std::uint16_t Port() const;
    // Answers every request that has come in with `utcNow`; a silent service takes them and answers none.
    void Serve(engine::DateTime utcNow);

    bool Silent = false;
    int Requests() const { return _requests; }

private:
    engine::UdpSocket _socket;
    int _requests = 0;
};

} // namespace play
