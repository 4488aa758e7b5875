#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/ServiceBehaviour.h"
#include "engine/services/ServiceValue.h"

namespace engine::services {

// An event's parameters, in the order the event names them.
using EventParameters = std::vector<std::pair<std::string, ServiceValue>>;

/// Play events sent to the backend. Nothing is recorded before `StartDataCollection`; events are sent on a later
/// frame and a failed send is logged and dropped.
class Analytics {
public:
    // Throws ServiceError (NotInitialized) before the services are initialised.
    void StartDataCollection();
    bool IsCollecting() const { return _collecting; }
    void RecordEvent(std::string name, EventParameters parameters = {});

    ServiceBehaviour Behaviour;

    void Reset() { _collecting = false; }

private:
    bool _collecting = false;
};

} // namespace engine::services
