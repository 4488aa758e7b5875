/*
 * Turns play events into backend records. While collecting is on, a call gathers the name,
 * parameters, player and time at once, then hands the finished record to a detached task, which
 * waits for the simulated answer before writing. Collecting has to be started explicitly, after
 * the services are initialised; until then events are dropped silently.
 */
#include "engine/services/Analytics.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalBackend.h"
#include "engine/services/ServiceError.h"

namespace engine::services {
namespace {

// Both arguments are taken by value, so the coroutine owns them across the wait.
Task<void> Send(ServiceBehaviour behaviour, StoredEvent event) {
    co_await AwaitAnswer(behaviour, "Analytics.RecordEvent");
    GameServices::Backend().RecordEvent(event);
}

} // namespace

void Analytics::StartDataCollection() {
    if (GameServices::State() != ServicesState::Initialized)
        throw ServiceError(ServiceErrorKind::NotInitialized, ServiceErrorCode::Unknown,
                           "the game services are not initialised");
    _collecting = true;
}

void Analytics::RecordEvent(std::string name, EventParameters parameters) {
    if (!_collecting || GameServices::State() != ServicesState::Initialized) return;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // Parsing the value's JSON text nests it as a real value instead of a quoted string. A
    // repeated name keeps its first place but takes the last value.
    for (const auto& [key, value] : parameters)
        json[key] = nlohmann::ordered_json::parse(value.Json());
    StoredEvent event;
    // Taken now, not when the send completes, so a later sign-out does not change it; empty while
    // signed out.
    event.PlayerId = GameServices::Auth().PlayerId();
    event.Name = std::move(name);
    event.ParametersJson = json.dump();
    event.Time =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // A send that fails is logged by the task and dropped, as nothing waits on analytics.
    Send(Behaviour, std::move(event)).Forget();
}

} // namespace engine::services
