#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "framework/web/QVWebRequestConfiguration.h"
#include "framework/web/QVWebRequestResponseData.h"
#include "framework/web/QVWebRequestState.h"

#include <memory>
#include <optional>

namespace QVCommon {

/// A request that the manager runs: it watches its own progress every frame and, when the transfer stalls, sends it
/// again with a longer time-out, up to its attempts limit. It reports its completion once.
class QVWebRequestInternal : public std::enable_shared_from_this<QVWebRequestInternal> {
public:
    // Seconds without progress that the first attempt allows; each further attempt allows 4 more.
    static constexpr int RequestTimeOut = 8;

    virtual ~QVWebRequestInternal();

    engine::Event<const QVWebRequestResponseData&> OnRequestDone;
    // The number of attempts made so far.
    engine::Event<int> OnRequestWillRestart;

    int RequestAttemptsLimit = 3;

    // Only from None; a request that cannot be set up reports its failure here, and sends nothing.
    void StartRequest();
    // Only while Pending; reports nothing.
    void StopRequest();
    void SetRequestRequestAttemptsLimit(int limit) { RequestAttemptsLimit = limit; }

    QVWebRequestState State() const { return _state; }
    int Attempts() const { return _attempts; }

protected:
    explicit QVWebRequestInternal(std::shared_ptr<QVWebRequestConfiguration> configuration);

private:
    friend class QVWebRequestManager;

    bool SetUpRequestConfiguration();
    engine::Routine RequestRoutine();
    void Send();
    void DisposeEngineRequest();
    void HandleTimeout();
    void Complete(bool timedOut);
    void CompleteUnusable();

    QVWebRequestState _state = QVWebRequestState::None;
    std::shared_ptr<QVWebRequestConfiguration> _configuration;
    std::string _configuredUrl;
    std::string _configuredCustomData;
    bool _usable = false;
    std::optional<engine::HttpRequest> _engineRequest;
    engine::HttpRequestId _sent;
    std::shared_ptr<engine::HttpResponse> _response;
    int _timeOutSeconds = RequestTimeOut;
    int _attempts = 0;
};

/// A GET or POST request made from its configuration. Subscribe before starting: give `AutoStart` false, subscribe,
/// then call StartRequest.
class QVWebRequest : public QVWebRequestInternal {
public:
    using Configuration = QVWebRequestConfiguration;
    using GetRequestConfiguration = QVWebRequestGetRequestConfiguration;
    using PostRequestConfiguration = QVWebRequestPostRequestConfiguration;

    // Requests are shared: the manager keeps a running one alive until it has completed.
    static std::shared_ptr<QVWebRequest> Create(std::shared_ptr<Configuration> configuration);
    template <class C>
    requires std::is_base_of_v<Configuration, C>
    static std::shared_ptr<QVWebRequest> Create(C configuration) {
        return Create(std::shared_ptr<Configuration>(std::make_shared<C>(std::move(configuration))));
    }

private:
    explicit QVWebRequest(std::shared_ptr<Configuration> configuration)
        : QVWebRequestInternal(std::move(configuration)) {}
};

} // namespace QVCommon
