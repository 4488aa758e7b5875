/*
 * Runs requests over one libcurl multi handle. Send fills in a Transfer, adds its easy handle to
 * the multi handle and files it in _transfers under a fresh id; Poll lets libcurl move data, marks
 * the transfers that ended and then calls back for them. While Poll runs, libcurl writes bodies
 * and headers straight into each Transfer's response. An entry leaves the map through Cancel,
 * through Poll just before its callback, or with the client, and a handle still in the multi
 * handle must be removed from it before it is cleaned up.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <mutex>

namespace engine {

struct HttpClient::Multi {
    CURLM* Handle = nullptr;
};

// One request's state. libcurl holds raw pointers to its body, Response, ErrorText and HeaderList,
// so it must neither move nor die while Easy can run; moving the unique_ptr that owns it leaves
// the address alone.
struct HttpClient::Transfer {
    HttpRequest Request;
    Callback Done;
    CURL* Easy = nullptr;
    curl_slist* HeaderList = nullptr;
    HttpResponse Response;
    // Set for a refused request or once libcurl reports the end; from then on Easy is not in the
    // multi handle.
    bool Finished = false;
    CURLcode Result = CURLE_OK;
    // Non-empty when Send turned the request down; Result then says nothing.
    std::string Refusal;
    char ErrorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list.
    ~Transfer() {
        if (Easy) curl_easy_cleanup(Easy);
        if (HeaderList) curl_slist_free_all(HeaderList);
    }
};

namespace {

// Reporting fewer bytes than were offered would make libcurl abort the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<HttpResponse*>(user)->Body.append(data, size * count);
    return size * count;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Gets one header line per call, line ending included and without a terminating zero.
// "Content-Type: text/html\r\n" is stored as "Content-Type" and "text/html"; the blank line that
// closes the headers has no colon and is dropped.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& headers = static_cast<HttpResponse*>(user)->Headers;
    const std::string_view line(data, size * count);
    // Each response of a redirect chain starts with its status line; only the last one's headers are kept.
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        headers.push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return size * count;
}

// A line break in a header would let a value smuggle in headers or a second request of its own.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// libcurl's global setup must precede its other calls and is wanted once per process, however many
// clients are made.
void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpClient::HttpClient() : _multi(std::make_unique<Multi>()) {
    EnsureCurl();
    _multi->Handle = curl_multi_init();
}

// Running transfers leave the multi handle first, clearing the map then cleans up the easy
// handles, and the multi handle goes last. No callback runs here.
HttpClient::~HttpClient() {
    for (auto& [id, transfer] : _transfers)
        if (transfer->Easy && !transfer->Finished) curl_multi_remove_handle(_multi->Handle, transfer->Easy);
    _transfers.clear();
    curl_multi_cleanup(_multi->Handle);
}

// Ids count up from 1 and are not reused, which leaves 0 for "no request" and keeps an old id from
// reaching a newer one.
HttpRequestId HttpClient::Send(HttpRequest request, Callback callback) {
    const HttpRequestId id{_nextId++};
    auto transfer = std::make_unique<Transfer>();
    transfer->Request = std::move(request);
    transfer->Done = std::move(callback);
    // The copy inside the Transfer is the one to use: the parameter has been moved from, and
    // libcurl reads the body through a pointer for as long as the transfer runs.
    const HttpRequest& r = transfer->Request;

    for (const HttpHeader& header : r.Headers)
        if (HasLineBreak(header.Name) || HasLineBreak(header.Value) || header.Name.find(':') != std::string::npos)
            transfer->Refusal = fmt::format("header \"{}\" is not a single header line", header.Name);
    transfer->Easy = curl_easy_init();
    if (!transfer->Easy && transfer->Refusal.empty()) transfer->Refusal = "cannot start a transfer";

    if (!transfer->Refusal.empty()) {
        // Refused requests still answer on a later Poll, as every other request does.
        transfer->Finished = true;
        _transfers.emplace(id, std::move(transfer));
        return id;
    }

    CURL* easy = transfer->Easy;
    curl_easy_setopt(easy, CURLOPT_URL, r.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server must not be able to send us to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, since those would affect the whole
    // process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // libcurl takes 0 as no limit, so a zero or negative timeout becomes 1 ms; the default of 30.0
    // gives 30000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.TimeoutSeconds > 0 ? r.TimeoutSeconds * 1000 : 1));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->Response);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->Response);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->ErrorText);
    // Carries the id's value inside the pointer, which is never dereferenced, so that Poll can get
    // from an easy handle back to its map entry.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id.Value)));

    // POSTFIELDS makes the request a POST; PUT sends its body the same way and only replaces the
    // method name. The size is given explicitly because a body may contain zero bytes. A Get
    // ignores Body.
    if (r.Method != HttpMethod::Get) {
        if (r.Method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.Body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.Body.data());
        // Waiting for "100 Continue" would stall large bodies by a second.
        transfer->HeaderList = curl_slist_append(transfer->HeaderList, "Expect:");
    }
    for (const HttpHeader& header : r.Headers) {
        // libcurl reads "Name:" with nothing after it as an order to drop that header; "Name;" is
        // its form for sending one with an empty value.
        const std::string line =
            header.Value.empty() ? header.Name + ";" : fmt::format("{}: {}", header.Name, header.Value);
        transfer->HeaderList = curl_slist_append(transfer->HeaderList, line.c_str());
    }
    if (transfer->HeaderList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->HeaderList);

    curl_multi_add_handle(_multi->Handle, easy);
    _transfers.emplace(id, std::move(transfer));
    return id;
}

// May be called from a callback: another finished request cancelled there is no longer found by
// Poll and stays silent, while the one being answered has already left the map and gives false.
bool HttpClient::Cancel(HttpRequestId id) {
    const auto found = _transfers.find(id);
    if (found == _transfers.end()) return false;
    if (found->second->Easy && !found->second->Finished) curl_multi_remove_handle(_multi->Handle, found->second->Easy);
    _transfers.erase(found);
    return true;
}

std::optional<std::int64_t> HttpClient::Transferred(HttpRequestId id) const {
    const auto found = _transfers.find(id);
    if (found == _transfers.end()) return std::nullopt;
    const Transfer& transfer = *found->second;
    // An entry that was refused, or has ended but still awaits its callback, counts as 0 bytes
    // rather than none.
    if (!transfer.Easy || transfer.Finished) return std::int64_t{0};
    curl_off_t sent = 0;
    curl_off_t received = 0;
    curl_easy_getinfo(transfer.Easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(transfer.Easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    return static_cast<std::int64_t>(sent + received);
}

// Moves data, collects what ended, then calls back. A request sent from a callback is not in the
// list being worked through, so its answer comes from a later Poll at the earliest.
void HttpClient::Poll() {
    int running = 0;
    curl_multi_perform(_multi->Handle, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi->Handle, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* key = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &key);
        const auto found =
            _transfers.find(HttpRequestId{static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key))});
        curl_multi_remove_handle(_multi->Handle, message->easy_handle);
        if (found == _transfers.end()) continue;
        found->second->Finished = true;
        found->second->Result = message->data.result;
    }

    // Callbacks may send or cancel, so the finished ones are picked first and each looked up again before its call.
    std::vector<HttpRequestId> finished;
    for (const auto& [id, transfer] : _transfers)
        if (transfer->Finished) finished.push_back(id);
    for (const HttpRequestId id : finished) {
        const auto found = _transfers.find(id);
        if (found == _transfers.end()) continue;
        // Taken out of the map before the call, so the response passed by reference outlives
        // anything the callback does to the map.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        _transfers.erase(found);

        HttpResponse& response = transfer->Response;
        if (!transfer->Refusal.empty()) {
            response.Outcome = HttpOutcome::Failed;
            response.Error = transfer->Refusal;
        } else {
            curl_easy_getinfo(transfer->Easy, CURLINFO_RESPONSE_CODE, &response.Code);
            response.Outcome = transfer->Result == CURLE_OK                   ? HttpOutcome::Completed
                               : transfer->Result == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut
                                                                              : HttpOutcome::Failed;
            // ErrorText is the more specific message, but libcurl may leave it empty; the general
            // text for the result then stands in.
            if (transfer->Result != CURLE_OK)
                response.Error = transfer->ErrorText[0] ? transfer->ErrorText : curl_easy_strerror(transfer->Result);
        }
        if (!transfer->Done) continue;
        // A std::exception from one callback is logged here, so the other finished requests still
        // get their answers in this Poll.
        try {
            transfer->Done(response);
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("the answer to {}", transfer->Request.Url));
        }
    }
}

} // namespace engine
