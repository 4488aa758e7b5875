/*
 * Gives local services a shared delay and failure: the wait comes first, so even a failure arrives
 * no earlier than the next frame.
 */
#include "engine/services/ServiceBehaviour.h"

#include "engine/async/Waits.h"
#include "engine/services/ServiceError.h"

namespace engine::services {

// The behaviour is taken by value, so changing a service's Behaviour during the wait does not
// affect a call already under way.
Task<void> AwaitAnswer(ServiceBehaviour behaviour, std::string what) {
    if (behaviour.Latency > 0.0f)
        co_await RealDelay(behaviour.Latency);
    else
        co_await NextFrame();
    if (behaviour.Fail)
        throw ServiceError(ServiceErrorKind::RequestFailed, ServiceErrorCode::NetworkError,
                           what + ": the service cannot be reached");
}

} // namespace engine::services
