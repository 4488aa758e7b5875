/*
 * Sends datagrams between two UdpSockets on loopback and looks up names with DnsResolver. Neither
 * blocks the caller: Receive returns at once when nothing is waiting, and resolver results are
 * handed over only in Poll, so the tests retry with short sleeps until the result is in or a
 * deadline passes.
 */
#include "engine/net/DnsResolver.h"
#include "engine/net/UdpSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

using engine::Datagram;
using engine::DnsResolver;
using engine::DnsResult;
using engine::IpFamily;
using engine::NetAddress;
using engine::UdpSocket;

namespace {

using namespace std::chrono_literals;

// Tries Receive about once a millisecond for up to five seconds, calling step after each empty
// try, and returns nullopt when time runs out.
template <typename Step>
std::optional<Datagram> ReceiveWithin(UdpSocket& socket, Step step) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end) {
        if (auto datagram = socket.Receive()) return datagram;
        step();
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

} // namespace

TEST(UdpSocket, EchoesOnLoopbackWithTheSendersAddress) {
    // Port 0 asks the system for a free port, so the real one has to be read back before the
    // client can send to it.
    UdpSocket server(NetAddress::Loopback(IpFamily::V4, 0));
    const NetAddress serverAddress = *server.LocalAddress(IpFamily::V4);
    EXPECT_NE(serverAddress.Port(), 0);

    UdpSocket client;
    EXPECT_FALSE(client.Receive().has_value()) << "a receive with nothing waiting returns at once";
    std::vector<std::uint8_t> request(48, 0);
    request[0] = 0x1b;
    ASSERT_TRUE(client.SendTo(serverAddress, request));

    const auto arrived = ReceiveWithin(server, [] {});
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->Bytes, request);
    // The client never bound, so only its port is known here.
    EXPECT_EQ(arrived->From.Port(), client.LocalAddress(IpFamily::V4)->Port());
    EXPECT_EQ(arrived->From.Host(), "127.0.0.1");

    // The reply is the request reversed, so its bytes differ from what the client sent and cannot
    // be mistaken for them.
    std::vector<std::uint8_t> reply(arrived->Bytes.rbegin(), arrived->Bytes.rend());
    ASSERT_TRUE(server.SendTo(arrived->From, reply));
    const auto answered = ReceiveWithin(client, [] {});
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->Bytes, reply);
    EXPECT_EQ(answered->From, serverAddress);
    EXPECT_EQ(answered->From.ToString(), "127.0.0.1:" + std::to_string(serverAddress.Port()));
}

TEST(DnsResolver, ResolvesWithoutBlockingAndHandsOverInPoll) {
    DnsResolver resolver;
    std::optional<DnsResult> localhost;
    std::optional<DnsResult> numeric;
    int cancelledCalls = 0;
    resolver.Resolve("localhost", 123, [&](const DnsResult& result) { localhost = result; });
    resolver.Resolve("127.0.0.1", 9, [&](const DnsResult& result) { numeric = result; });
    const auto cancelled = resolver.Resolve("localhost", 1, [&](const DnsResult&) { ++cancelledCalls; });
    // Cancelled before the first Poll, so its callback must not run even if the lookup has already
    // finished.
    EXPECT_TRUE(resolver.Cancel(cancelled));
    // Nothing is handed over outside Poll.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(localhost.has_value());

    const auto end = std::chrono::steady_clock::now() + 10s;
    while ((!localhost || !numeric) && std::chrono::steady_clock::now() < end) {
        resolver.Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(localhost && numeric);
    ASSERT_TRUE(localhost->Succeeded()) << localhost->Error;
    // localhost may resolve to IPv4, IPv6 or both, in any order, so one loopback address carrying
    // the requested port is enough.
    EXPECT_TRUE(std::any_of(localhost->Addresses.begin(), localhost->Addresses.end(), [](const NetAddress& address) {
        return (address.Host() == "127.0.0.1" || address.Host() == "::1") && address.Port() == 123;
    }));
    // A numeric address stands for itself, so exactly one result is expected.
    ASSERT_EQ(numeric->Addresses.size(), 1u);
    EXPECT_EQ(numeric->Addresses[0], *NetAddress::Parse("127.0.0.1", 9));
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(resolver.Pending(), 0u);
}
