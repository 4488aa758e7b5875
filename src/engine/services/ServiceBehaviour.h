#pragma once

#include <string>

#include "engine/async/Task.h"

namespace engine::services {

/// How one local service answers: at the earliest on the next frame, later when slow, or with a network failure.
/// Tests set it to see the game cope with a backend that is slow or down.
struct ServiceBehaviour {
    // Seconds of real time before an answer; every answer waits at least one frame.
    float Latency = 0.0f;
    // Every call fails as if the backend could not be reached.
    bool Fail = false;
};

/// Waits as the behaviour says, then throws the network failure when the service is set to fail.
Task<void> AwaitAnswer(ServiceBehaviour behaviour, std::string what);

} // namespace engine::services
