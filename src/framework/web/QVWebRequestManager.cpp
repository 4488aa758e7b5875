#include "framework/web/QVWebRequestManager.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Registry.h"
#include "framework/web/QVWebRequest.h"
#include "framework/web/QVWebRequestLogger.h"

#include <fmt/format.h>

namespace QVCommon {

namespace {
constexpr std::string_view Tag = "QVWebRequestManager";

std::size_t HashCode(const QVWebRequestInternal& request) {
    return std::hash<const void*>{}(&request);
}
} // namespace

void QVWebRequestManager::Describe(engine::Type<QVWebRequestManager>& type) {
    type.Base<engine::Component>();
}

QVWebRequestManager& QVWebRequestManager::Instance() {
    if (auto found = engine::SceneManager::FindFirst<QVWebRequestManager>(true)) return *found;
    engine::Entity& entity = engine::Entity::Create("QVWebRequestManager");
    engine::SceneManager::KeepAcrossScenes(entity);
    return entity.AddComponent<QVWebRequestManager>();
}

void QVWebRequestManager::StartRequest(std::shared_ptr<QVWebRequestInternal> request, engine::Routine routine) {
    if (static_cast<int>(_running.size()) >= ConcurrentRequestsCount) {
        _waiting.push_back({std::move(request), std::move(routine)});
        return;
    }
    const QVWebRequestInternal* key = request.get();
    if (_running.contains(key)) {
        QVWebRequestLogger::LogError(
            Tag, fmt::format("Already has the same request: {} in pending requests list.", HashCode(*request)));
        return;
    }
    // Recorded before its first step, which may already complete it and free the slot again.
    _running[key] = {std::move(request), {}};
    engine::RoutineHandle handle = engine::StartRoutine(*this, std::move(routine));
    if (const auto found = _running.find(key); found != _running.end()) found->second.Routine = handle;
}

void QVWebRequestManager::StopRequest(const QVWebRequestInternal& request) {
    if (const auto found = _running.find(&request); found != _running.end()) {
        const engine::RoutineHandle routine = found->second.Routine;
        const std::shared_ptr<QVWebRequestInternal> keep = found->second.Request;
        _running.erase(found);
        routine.Stop();
        TryStartNextPendingRequest();
        return;
    }
    const auto waiting =
        std::ranges::find_if(_waiting, [&request](const Waiting& entry) { return entry.Request.get() == &request; });
    if (waiting != _waiting.end()) _waiting.erase(waiting);
}

void QVWebRequestManager::RestartRequest(const QVWebRequestInternal& request, engine::Routine routine) {
    const auto found = _running.find(&request);
    if (found == _running.end()) {
        QVWebRequestLogger::LogError(Tag, fmt::format("Not has the request: {} in pending list.", HashCode(request)));
        return;
    }
    // The old routine is the caller and ends by itself once this returns.
    engine::RoutineHandle handle = engine::StartRoutine(*this, std::move(routine));
    if (const auto again = _running.find(&request); again != _running.end()) again->second.Routine = handle;
}

void QVWebRequestManager::TryStartNextPendingRequest() {
    if (_waiting.empty() || static_cast<int>(_running.size()) >= ConcurrentRequestsCount) return;
    Waiting next = std::move(_waiting.front());
    _waiting.pop_front();
    StartRequest(std::move(next.Request), std::move(next.Routine));
}

void QVWebRequestManager::HandleOnRequestDone(const QVWebRequestInternal& request) {
    _running.erase(&request);
    TryStartNextPendingRequest();
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVWebRequestManager)
