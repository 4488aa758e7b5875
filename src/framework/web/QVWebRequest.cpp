/*
 * Runs one HTTP exchange from a configuration to a response record. Construction turns the
 * configuration into an engine request; starting hands a routine to QVWebRequestManager, and that
 * routine sends the request and looks once a frame for an answer or a stall. A stalled attempt is
 * cancelled, set up anew and restarted until the attempt limit, after which it is reported as an
 * error. `_state` ties the steps together: a restart listener may stop the request, so the state
 * is tested again afterwards.
 */
#include "framework/web/QVWebRequest.h"

#include "engine/core/Log.h"

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "framework/web/QVWebRequestLogger.h"
#include "framework/web/QVWebRequestManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace QVCommon {

namespace {

constexpr std::string_view Tag = "QVWebRequestInternal";
// The address a response names when the configured URL was blank.
constexpr std::string_view PlaceholderUri = "http://localhost/";
// The engine's own limit on a whole exchange; stalls are watched here instead.
constexpr double ExchangeLimitSeconds = 24.0 * 60 * 60;

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be negative and
// count as a control character.
bool HasControl(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A multipart name or file name goes between double quotes; the characters that would end it are percent-encoded.
std::string QuotedFormName(std::string_view text) {
    std::string quoted;
    for (const char c : text) {
        if (c == '"')
            quoted += "%22";
        else if (c == '\r')
            quoted += "%0D";
        else if (c == '\n')
            quoted += "%0A";
        else
            quoted += c;
    }
    return quoted;
}

std::string Boundary() {
    static std::uint64_t counter = 0;
    return fmt::format("----QVFormBoundary{:016x}{:04x}", static_cast<std::uint64_t>(engine::Time::RealTime() * 1e9),
                       ++counter & 0xffff);
}

// The tolerance is a millionth of the larger value, so at 10,000,000 bytes a gain below 10 does
// not count as progress. The tiny floor lets 0 equal 0, since the comparison is strict and the
// relative part is then 0.
bool ApproximatelyEqual(double a, double b) {
    return std::fabs(b - a) <
           std::max(1e-6 * std::max(std::fabs(a), std::fabs(b)), 8.0 * std::numeric_limits<float>::denorm_min());
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

QVWebRequestInternal::QVWebRequestInternal(std::shared_ptr<QVWebRequestConfiguration> configuration)
    : _configuration(std::move(configuration)) {
    // Copies taken once, so logs and the response name this URL even if the shared configuration
    // changes before a restart.
    if (_configuration) {
        _configuredUrl = _configuration->Url;
        _configuredCustomData = _configuration->CustomData;
    }
    _usable = SetUpRequestConfiguration();
}

QVWebRequestInternal::~QVWebRequestInternal() {
    DisposeEngineRequest();
}

std::shared_ptr<QVWebRequest> QVWebRequest::Create(std::shared_ptr<Configuration> configuration) {
    const bool autoStart = configuration && configuration->AutoStart;
    std::shared_ptr<QVWebRequest> request(new QVWebRequest(std::move(configuration)));
    // Starting needs shared_from_this, which works once a shared_ptr owns the object, so it cannot
    // happen in the constructor.
    if (autoStart) request->StartRequest();
    return request;
}

// Refusals are thrown inside the try block, so one handler logs them, clears the engine request
// and returns false. The request is built in a local and moved to the member at the end, so a
// half-built one is not kept.
bool QVWebRequestInternal::SetUpRequestConfiguration() {
    const std::string url = _configuration ? _configuration->Url : std::string();
    try {
        if (!_configuration) throw std::invalid_argument("there is no configuration");
        if (IsBlank(url)) throw std::invalid_argument("the URL is blank");
        if (HasControl(url) || url.find(' ') != std::string::npos)
            throw std::invalid_argument("the URL holds characters that an address cannot");

        engine::HttpRequest request;
        request.Url = url;
        request.TimeoutSeconds = ExchangeLimitSeconds;
        std::string contentType;
        if (_configuration->RequestType == "GET") {
            request.Method = engine::HttpMethod::Get;
        } else if (_configuration->RequestType == "POST") {
            request.Method = engine::HttpMethod::Post;
            // Null for a configuration of another type, which then posts an empty body with the
            // form content type. Form sections win over RequestBody when both are filled.
            const auto* post = dynamic_cast<const QVWebRequestPostRequestConfiguration*>(_configuration.get());
            if (post && !post->FormData.empty()) {
                const std::string boundary = Boundary();
                for (const MultipartFormSection& section : post->FormData) {
                    request.Body += "--" + boundary + "\r\n";
                    request.Body += "Content-Disposition: form-data; name=\"" + QuotedFormName(section.Name) + "\"";
                    if (!section.FileName.empty())
                        request.Body += "; filename=\"" + QuotedFormName(section.FileName) + "\"";
                    request.Body += "\r\n";
                    if (!section.ContentType.empty()) {
                        if (HasControl(section.ContentType))
                            throw std::invalid_argument("a form section's content type is not one header line");
                        request.Body += "Content-Type: " + section.ContentType + "\r\n";
                    }
                    request.Body += "\r\n" + section.Data + "\r\n";
                }
                request.Body += "--" + boundary + "--\r\n";
                contentType = "multipart/form-data; boundary=" + boundary;
            } else if (post && !IsBlank(post->RequestBody)) {
                request.Body = post->RequestBody;
                contentType = post->ContentType;
            } else {
                contentType = "application/x-www-form-urlencoded";
            }
        } else {
            throw std::invalid_argument(
                fmt::format("the request type \"{}\" is neither GET nor POST", _configuration->RequestType));
        }

        bool typeGiven = false;
        for (const auto& [name, value] : _configuration->Headers) {
            if (name.empty() || name.find(':') != std::string::npos || HasControl(name) || HasControl(value))
                throw std::invalid_argument(fmt::format("the header \"{}\" cannot be set", name));
            // Header names ignore case, so "Content-type" counts as given. Just the configured
            // name is lowered, hence the lower-case literal.
            typeGiven = typeGiven || std::ranges::equal(name, std::string_view("content-type"), [](char a, char b) {
                            return std::tolower(static_cast<unsigned char>(a)) == b;
                        });
            request.Headers.push_back({name, value});
        }
        // The type worked out above is a fallback: a configured header wins, and GET leaves it
        // empty, so none is added.
        if (!contentType.empty() && !typeGiven) {
            if (HasControl(contentType)) throw std::invalid_argument("the content type is not one header line");
            request.Headers.insert(request.Headers.begin(), {"Content-Type", contentType});
        }
        _engineRequest = std::move(request);
        return true;
    } catch (const std::exception& error) {
        QVWebRequestLogger::LogError(
            Tag, fmt::format("Error Configuring Web Request For Url: {} | Exception: {}", url, error.what()));
        _engineRequest.reset();
        return false;
    }
}

void QVWebRequestInternal::StartRequest() {
    if (_state != QVWebRequestState::None) return;
    // A stopped request disposed its transfer, so it is set up anew.
    if (_usable && !_engineRequest) {
        _attempts = 0;
        _usable = SetUpRequestConfiguration();
    }
    if (!_usable) {
        CompleteUnusable();
        return;
    }
    // Set before the routine is handed over, as the routine sends only when it finds the state
    // Pending.
    _state = QVWebRequestState::Pending;
    QVWebRequestManager::Instance().StartRequest(shared_from_this(), RequestRoutine());
}

// Raises no event itself. The state goes back to None and the engine request is cleared, which
// together let StartRequest set up and begin again with a fresh attempt count.
void QVWebRequestInternal::StopRequest() {
    if (_state != QVWebRequestState::Pending) return;
    _state = QVWebRequestState::None;
    const std::shared_ptr<QVWebRequestInternal> keep = shared_from_this();
    QVWebRequestManager::Instance().StopRequest(*this);
    DisposeEngineRequest();
    _engineRequest.reset();
}

void QVWebRequestInternal::Send() {
    // An answer left from an earlier attempt would end the new one at its first check.
    _response.reset();
    // A weak pointer, so a transfer in flight does not keep the request alive and an answer that
    // comes after its end is dropped. The callback just stores a copy; the routine acts on it at
    // its next pass.
    std::weak_ptr<QVWebRequestInternal> self = weak_from_this();
    _sent = engine::Network::Main().Http.Send(*_engineRequest, [self](const engine::HttpResponse& response) {
        if (auto request = self.lock()) request->_response = std::make_shared<engine::HttpResponse>(response);
    });
}

// Clearing the handle makes a second call do nothing, so the destructor may follow an earlier
// cancel.
void QVWebRequestInternal::DisposeEngineRequest() {
    if (_sent) engine::Network::Main().Http.Cancel(_sent);
    _sent = {};
}

engine::Routine QVWebRequestInternal::RequestRoutine() {
    // Holds the request for as long as the routine runs.
    const std::shared_ptr<QVWebRequestInternal> self = shared_from_this();
    if (_state == QVWebRequestState::Pending) {
        // Each attempt gets four seconds more: RequestTimeOut, then + 4, then + 8. The count goes
        // up before sending, so it is 1 during the first attempt.
        _timeOutSeconds = RequestTimeOut + 4 * _attempts;
        ++_attempts;
        Send();
    }
    // Below any real count, so the first pass, even at 0 bytes, counts as progress and sets the
    // baseline.
    double lastProgress = -1.0;
    float stalledSeconds = 0.0f;
    for (;;) {
        // Looked at before the stall check, so an answer that is there in the frame of the timeout
        // still wins.
        if (_response) {
            _state = QVWebRequestState::Completed;
            const bool networkError = _response->Outcome != engine::HttpOutcome::Completed;
            const bool httpError = _response->Code >= 400;
            if (networkError || httpError) {
                QVWebRequestLogger::LogError(
                    Tag, fmt::format("IsNetworkError: {} | IsHttpError: {} | ErrorInfo: {} | Url: {}",
                                     TrueFalse(networkError), TrueFalse(httpError), _response->Error, _configuredUrl));
            } else {
                QVWebRequestLogger::Log(Tag, fmt::format("Url: {} | Response Code:{} | Response Data: {}",
                                                         _configuredUrl, _response->Code, _response->Body));
            }
            Complete(false);
            co_return;
        }
        const double progress = static_cast<double>(engine::Network::Main().Http.Transferred(_sent).value_or(0));
        if (ApproximatelyEqual(progress, lastProgress)) {
            // Time adds up over frames without progress and starts again from 0 on progress, so a
            // slow transfer that keeps moving is not cut off. `lastProgress` stays put meanwhile,
            // letting gains too small for the tolerance add up.
            stalledSeconds += engine::Time::DeltaTime();
            if (stalledSeconds >= static_cast<float>(_timeOutSeconds)) {
                _state = QVWebRequestState::Timeout;
                HandleTimeout();
                co_return;
            }
        } else {
            stalledSeconds = 0.0f;
            lastProgress = progress;
        }
        co_await engine::NextFrame();
    }
}

void QVWebRequestInternal::HandleTimeout() {
    // Were the limit 3, the first two timeouts would restart and the third would complete with an
    // error.
    if (_attempts < RequestAttemptsLimit) {
        DisposeEngineRequest();
        if (_state != QVWebRequestState::Timeout) return;
        _state = QVWebRequestState::Pending;
        QVWebRequestLogger::Log(Tag, fmt::format("Request timed out and will restart. Restart count: {}. Url: {}",
                                                 _attempts, _configuredUrl));
        const std::shared_ptr<QVWebRequestInternal> keep = shared_from_this();
        // A listener that fails must not keep the request from restarting and holding its slot for ever.
        try {
            OnRequestWillRestart.Raise(_attempts);
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "a restart listener of a web request");
        }
        // The listener may have stopped the request, which sets None; restarting would undo that.
        if (_state != QVWebRequestState::Pending) return;
        // Built again from the configuration, so changes a restart listener makes to it take
        // effect.
        if (!SetUpRequestConfiguration()) {
            _usable = false;
            // Frees the manager's slot here because CompleteUnusable does not, as it also serves
            // requests the manager was not given.
            QVWebRequestManager::Instance().HandleOnRequestDone(*this);
            CompleteUnusable();
            return;
        }
        QVWebRequestManager::Instance().RestartRequest(*this, RequestRoutine());
        return;
    }
    Complete(true);
    DisposeEngineRequest();
}

void QVWebRequestInternal::Complete(bool timedOut) {
    const std::shared_ptr<QVWebRequestInternal> keep = shared_from_this();
    _state = QVWebRequestState::Completed;
    QVWebRequestResponseData data;
    data.RequestUrl = _configuredUrl;
    // RequestUrl is the address as first configured, UriData the one set up last.
    data.UriData = _engineRequest ? _engineRequest->Url : _configuredUrl;
    data.CustomData = _configuredCustomData;
    if (_response) {
        data.ResponseCode = _response->Code;
        data.ErrorMessage = _response->Error;
        // HasError rests on this text being non-blank, so a 404 without a message gets "HTTP error
        // 404" and still counts as failed.
        if (data.ErrorMessage.empty() && _response->Code >= 400)
            data.ErrorMessage = fmt::format("HTTP error {}", _response->Code);
        // A header name that repeats keeps its last value.
        for (const engine::HttpHeader& header : _response->Headers)
            data.ResponseHeaders[header.Name] = header.Value;
        data.TextData = _response->Body;
        data.BinaryData.resize(_response->Body.size());
        std::transform(_response->Body.begin(), _response->Body.end(), data.BinaryData.begin(),
                       [](char c) { return static_cast<std::byte>(c); });
        data.WebRequest = _response;
    }
    data.HasError = timedOut || !IsBlank(data.ErrorMessage);
    _configuration.reset();
    // The slot is free before anyone hears, so a subscriber that fails cannot hold it.
    QVWebRequestManager::Instance().HandleOnRequestDone(*this);
    OnRequestDone.Raise(data);
}

// Reports a request that could not be set up in the same record as a real answer, with code -1. A
// blank URL gives an empty RequestUrl and the placeholder in UriData, so UriData is not blank.
void QVWebRequestInternal::CompleteUnusable() {
    const std::shared_ptr<QVWebRequestInternal> keep = shared_from_this();
    _state = QVWebRequestState::Completed;
    QVWebRequestResponseData data;
    data.ResponseCode = -1;
    data.RequestUrl = IsBlank(_configuredUrl) ? std::string() : _configuredUrl;
    data.HasError = true;
    data.UriData = IsBlank(_configuredUrl) ? std::string(PlaceholderUri) : _configuredUrl;
    data.CustomData = _configuredCustomData;
    _configuration.reset();
    OnRequestDone.Raise(data);
}

} // namespace QVCommon
