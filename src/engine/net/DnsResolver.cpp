/*
 * Resolves host names in the background with getaddrinfo_a and reports through callbacks. Resolve
 * files a lookup under a new id, and Poll later removes the finished ones and calls back on the
 * thread that polls. Cancelled lookups go through Abandon, which keeps alive those the system is
 * still working on.
 */
#include "engine/net/DnsResolver.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <netdb.h>
#include <signal.h>
#include <sys/socket.h>

namespace engine {

namespace net_detail {

// Request points at Host, Service and Hints in the same object, so a lookup must not move in
// memory once started; it is therefore passed around by unique_ptr.
struct DnsLookup {
    std::string Host;
    std::string Service;
    addrinfo Hints{};
    gaicb Request{};
    DnsResolver::Callback Done;
    bool Started = false;
    int StartError = 0;

    ~DnsLookup() {
        if (Request.ar_result) freeaddrinfo(Request.ar_result);
    }
};

} // namespace net_detail

using net_detail::DnsLookup;

namespace {

// Lookups that the system would not cancel: their memory must live until its worker lets go of them.
std::vector<std::unique_ptr<DnsLookup>>& Abandoned() {
    // Shared by all resolvers, so an entry can outlive the one that started it.
    static std::vector<std::unique_ptr<DnsLookup>> abandoned;
    return abandoned;
}

void CollectAbandoned() {
    std::erase_if(Abandoned(), [](const auto& lookup) { return gai_error(&lookup->Request) != EAI_INPROGRESS; });
}

// A lookup that never started, was cancelled in time or is already done is freed on return.
void Abandon(std::unique_ptr<DnsLookup> lookup) {
    if (lookup->Started && gai_cancel(&lookup->Request) == EAI_NOTCANCELED) Abandoned().push_back(std::move(lookup));
}

} // namespace

DnsResolver::DnsResolver() = default;

DnsResolver::~DnsResolver() {
    for (auto& [id, lookup] : _lookups)
        Abandon(std::move(lookup));
}

// A failure to start is stored and reported by Poll, so the callback never runs inside Resolve.
DnsLookupId DnsResolver::Resolve(std::string host, std::uint16_t port, Callback callback) {
    const DnsLookupId id{_nextId++};
    auto lookup = std::make_unique<DnsLookup>();
    lookup->Host = std::move(host);
    lookup->Service = std::to_string(port);
    lookup->Done = std::move(callback);
    lookup->Hints.ai_family = AF_UNSPEC;
    // Naming one socket type avoids getting each address once per type.
    lookup->Hints.ai_socktype = SOCK_DGRAM;
    lookup->Hints.ai_flags = AI_NUMERICSERV;
    lookup->Request.ar_name = lookup->Host.c_str();
    lookup->Request.ar_service = lookup->Service.c_str();
    lookup->Request.ar_request = &lookup->Hints;

    gaicb* list[] = {&lookup->Request};
    sigevent notify{};
    // No signal or thread announces completion; Poll asks instead.
    notify.sigev_notify = SIGEV_NONE;
    const int started = getaddrinfo_a(GAI_NOWAIT, list, 1, &notify);
    lookup->Started = started == 0;
    if (!lookup->Started) lookup->StartError = started;
    _lookups.emplace(id, std::move(lookup));
    return id;
}

// The callback of a cancelled lookup never runs. False means the id is unknown or already
// delivered.
bool DnsResolver::Cancel(DnsLookupId id) {
    const auto found = _lookups.find(id);
    if (found == _lookups.end()) return false;
    Abandon(std::move(found->second));
    _lookups.erase(found);
    return true;
}

void DnsResolver::Poll() {
    CollectAbandoned();
    // Ids are gathered first because a callback may call Resolve or Cancel and change the map
    // during the loop.
    std::vector<DnsLookupId> finished;
    for (const auto& [id, lookup] : _lookups)
        if (!lookup->Started || gai_error(&lookup->Request) != EAI_INPROGRESS) finished.push_back(id);

    for (const DnsLookupId id : finished) {
        const auto found = _lookups.find(id);
        // An earlier callback in this pass may have cancelled this one.
        if (found == _lookups.end()) continue;
        std::unique_ptr<DnsLookup> lookup = std::move(found->second);
        // Removed before the callback runs, so cancelling its own id there returns false.
        _lookups.erase(found);

        DnsResult result;
        const int status = lookup->Started ? gai_error(&lookup->Request) : lookup->StartError;
        if (status == 0) {
            for (const addrinfo* entry = lookup->Request.ar_result; entry; entry = entry->ai_next)
                if (auto address = NetAddress::FromSystem(entry->ai_addr, entry->ai_addrlen))
                    if (std::find(result.Addresses.begin(), result.Addresses.end(), *address) == result.Addresses.end())
                        result.Addresses.push_back(*address);
        }
        // A lookup that succeeds without a usable address is also reported as an error.
        if (result.Addresses.empty())
            result.Error = fmt::format("{}: {}", lookup->Host, status == 0 ? "no address" : gai_strerror(status));
        if (!lookup->Done) continue;
        // One throwing callback is logged and the remaining results are still delivered.
        try {
            lookup->Done(result);
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("the lookup of {}", lookup->Host));
        }
    }
}

} // namespace engine
