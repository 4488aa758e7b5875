/*
 * Polls the network services in a fixed order and ties one shared instance to the frame loop.
 */
#include "engine/net/Network.h"

#include "engine/core/Runtime.h"

namespace engine {

void Network::Poll() {
    Http.Poll();
    Dns.Poll();
    Browser.Poll();
}

Network& Network::Main() {
    static Network network;
    // A static initialiser runs once, so repeated calls to Main add a single hook.
    static const int hook = Runtime::AddHook(
        FramePhase::Routines, [] { network.Poll(); }, -1000);
    (void)hook;
    return network;
}

} // namespace engine
