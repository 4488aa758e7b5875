#pragma once

#include "engine/net/Browser.h"
#include "engine/net/DnsResolver.h"
#include "engine/net/HttpClient.h"

namespace engine {

/// The network services that frames drive: each Poll moves HTTP, lookups and browser openers along, and their
/// callbacks run inside it.
class Network {
public:
    HttpClient Http;
    DnsResolver Dns;
    engine::Browser Browser;

    void Poll();

    /// The engine's own, made on first use and polled every frame with the routines, before them, so that a
    /// continuation that waits on the network resumes in the frame its answer came.
    static Network& Main();
};

} // namespace engine
