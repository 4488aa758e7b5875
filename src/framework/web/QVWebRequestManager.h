#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"

#include <list>
#include <map>
#include <memory>

namespace QVCommon {

class QVWebRequestInternal;

/// Runs at most six requests at once and queues the rest in arrival order; it lives across scene changes.
class QVWebRequestManager : public engine::Component {
public:
    static void Describe(engine::Type<QVWebRequestManager>& type);
    static constexpr int ConcurrentRequestsCount = 6;

    // Made on first use, on an entity of its own name.
    static QVWebRequestManager& Instance();

    void StartRequest(std::shared_ptr<QVWebRequestInternal> request, engine::Routine routine);
    void StopRequest(const QVWebRequestInternal& request);
    void RestartRequest(const QVWebRequestInternal& request, engine::Routine routine);
    void TryStartNextPendingRequest();
    void HandleOnRequestDone(const QVWebRequestInternal& request);

    int RunningCount() const { return static_cast<int>(_running.size()); }
    int WaitingCount() const { return static_cast<int>(_waiting.size()); }

private:
    struct Running {
        std::shared_ptr<QVWebRequestInternal> Request;
        engine::RoutineHandle Routine;
    };
    struct Waiting {
        std::shared_ptr<QVWebRequestInternal> Request;
        engine::Routine Routine;
    };

    std::map<const QVWebRequestInternal*, Running> _running;
    // A list, since a routine moves but cannot be assigned.
    std::list<Waiting> _waiting;
};

} // namespace QVCommon
