#pragma once

#include "engine/net/NetAddress.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace net_detail {
struct DnsLookup;
}

/// The addresses a name resolved to, in the system's order of preference, or why there are none.
struct DnsResult {
    std::vector<NetAddress> Addresses;
    std::string Error;
    bool Succeeded() const { return !Addresses.empty(); }
};

/// Names one lookup of a DnsResolver, to cancel it.
struct DnsLookupId {
    std::uint64_t Value = 0;
    explicit operator bool() const { return Value != 0; }
    auto operator<=>(const DnsLookupId&) const = default;
};

/// Looks names up without blocking: the system resolves on its own worker and Poll (once a frame) hands the
/// results over on the calling thread. A cancelled lookup never calls back.
class DnsResolver {
public:
    using Callback = std::function<void(const DnsResult&)>;

    DnsResolver();
    DnsResolver(const DnsResolver&) = delete;
    DnsResolver& operator=(const DnsResolver&) = delete;
    ~DnsResolver();

    /// Addresses for datagrams to `host` at `port`.
    DnsLookupId Resolve(std::string host, std::uint16_t port, Callback callback);
    bool Cancel(DnsLookupId id);
    void Poll();
    std::size_t Pending() const { return _lookups.size(); }

private:
    std::map<DnsLookupId, std::unique_ptr<net_detail::DnsLookup>> _lookups;
    std::uint64_t _nextId = 1;
};

} // namespace engine
