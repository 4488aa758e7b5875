#include "shell/services/config/RemoteConfigManager.h"

#include <memory>

#include "shell/services/config/HubRemoteConfigManager.h"
#include "shell/services/config/RemoteConfigImp.h"

namespace JX::Shell {

namespace services = engine::services;

namespace {

// One waiting fetch caller: it takes itself off the event when the answer comes.
struct FetchWaiter {
    virtual ~FetchWaiter() = default;
    void OnFetched(const services::ConfigResponse&) {
        HubRemoteConfigManager::OnFetchedConfig().Remove(this, &FetchWaiter::OnFetched);
        std::function<void()> done = std::move(onComplete);
        // The last owner is the list below; the callback may start another fetch.
        std::unique_ptr<FetchWaiter> self = Take();
        if (done) done();
    }
    std::unique_ptr<FetchWaiter> Take();
    std::function<void()> onComplete;
};

std::vector<std::unique_ptr<FetchWaiter>>& Waiters() {
    static std::vector<std::unique_ptr<FetchWaiter>> waiters;
    return waiters;
}

std::unique_ptr<FetchWaiter> FetchWaiter::Take() {
    auto& waiters = Waiters();
    for (auto it = waiters.begin(); it != waiters.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<FetchWaiter> self = std::move(*it);
            waiters.erase(it);
            return self;
        }
    }
    return nullptr;
}

} // namespace

IRemoteConfigHandler& RemoteConfigManager::RemoteConfigHandler() {
    static RemoteConfigImp handler;
    return handler;
}

void RemoteConfigManager::Fetch(std::function<void()> onComplete) {
    auto waiter = std::make_unique<FetchWaiter>();
    waiter->onComplete = std::move(onComplete);
    HubRemoteConfigManager::OnFetchedConfig().Add(waiter.get(), &FetchWaiter::OnFetched);
    Waiters().push_back(std::move(waiter));
    HubRemoteConfigManager::Fetch();
}

} // namespace JX::Shell
