#pragma once

#include "engine/net/Browser.h"
#include "engine/net/DnsResolver.h"
#include "engine/net/HttpClient.h"

namespace engine {

/// The network services the frame loop drives: one Poll a frame moves HTTP, lookups and openers along.
class Network {
public:
    HttpClient Http;
    DnsResolver Dns;
    Browser Browser;

    void Poll() {
        Http.Poll();
        Dns.Poll();
        Browser.Poll();
    }
};

} // namespace engine
