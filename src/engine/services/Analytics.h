#pragma once

#include <map>
#include <string>

#include "engine/services/ServiceBehaviour.h"
#include "engine/services/ServiceValue.h"

namespace engine::services {

/// Play events sent to the backend. Nothing is recorded before `StartDataCollection`; events are sent on a later
/// frame and a failed send is logged and dropped.
class Analytics {
public:
    // Throws ServiceError (NotInitialized) before the services are initialised.
    void StartDataCollection();
    void StopDataCollection();
    bool IsCollecting() const { return _collecting; }
    void RecordEvent(std::string name, std::map<std::string, ServiceValue> parameters = {});

    ServiceBehaviour Behaviour;

    void Reset() { _collecting = false; }

private:
    bool _collecting = false;
};

} // namespace engine::services
