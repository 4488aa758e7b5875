/*
 * Holds the one set of game services of the process and controls their life: configure,
 * initialise, use, and reset. The accessors hand out references into a single shared runtime, and
 * the services reach back through it for the setup, the state and the backend. The backend exists
 * only after a successful initialisation, so services ask for it at the moment of use, after their
 * wait, and do not keep it.
 */
#include "engine/services/GameServices.h"

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/services/LocalBackend.h"
#include "engine/services/ServiceError.h"

namespace engine::services {
namespace {

struct ServicesRuntime {
    ServicesSetup setup;
    ServicesState state = ServicesState::Uninitialized;
    std::string environment;
    std::unique_ptr<LocalBackend> backend;
    ServiceBehaviour initialization;
    Authentication auth;
    CloudSave cloud;
    RemoteConfig config;
    Analytics events;
    CrashMetadata crash;
};

// Built on first use, so it does not depend on the order in which other static objects are set up.
ServicesRuntime& Services() {
    static ServicesRuntime services;
    return services;
}

} // namespace

// Also refused while an initialisation is under way, since that coroutine reads the setup after
// its wait.
void GameServices::Configure(ServicesSetup setup) {
    ServicesRuntime& services = Services();
    if (services.state != ServicesState::Uninitialized)
        throw std::logic_error("the game services are configured before they are initialised");
    services.setup = std::move(setup);
}

const ServicesSetup& GameServices::Setup() {
    return Services().setup;
}

Task<void> GameServices::Initialize(InitializationOptions options) {
    ServicesRuntime& services = Services();
    // A repeated call after success returns at once and ignores its options; the first environment
    // stays.
    if (services.state == ServicesState::Initialized) co_return;
    // Set before the wait, so that the setup is locked while the answer is pending.
    services.state = ServicesState::Initializing;
    try {
        co_await AwaitAnswer(services.initialization, "Initialize");
        if (services.setup.BackendFile.empty())
            throw ServiceError(ServiceErrorKind::NotInitialized, ServiceErrorCode::InvalidArgument,
                               "the game services have no backend file");
        std::filesystem::path file(services.setup.BackendFile);
        // A bare file name has no parent path, and there is then no folder to create.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        if (!services.setup.DeviceFolder.empty()) std::filesystem::create_directories(services.setup.DeviceFolder);
        // Built in a local first: if opening the file throws, no half-made backend is left in the
        // runtime.
        auto backend = std::make_unique<LocalBackend>(services.setup.BackendFile);
        services.backend = std::move(backend);
        services.environment = options.Environment;
        // Comes last, because this state is what lets the services use the backend.
        services.state = ServicesState::Initialized;
    } catch (...) {
        // Any failure returns to the starting state, so the caller may configure again and retry.
        services.state = ServicesState::Uninitialized;
        throw;
    }
}

ServicesState GameServices::State() {
    return Services().state;
}
const std::string& GameServices::Environment() {
    return Services().environment;
}
Authentication& GameServices::Auth() {
    return Services().auth;
}
CloudSave& GameServices::Cloud() {
    return Services().cloud;
}
RemoteConfig& GameServices::Config() {
    return Services().config;
}
Analytics& GameServices::Events() {
    return Services().events;
}
CrashMetadata& GameServices::Crash() {
    return Services().crash;
}
ServiceBehaviour& GameServices::InitializationBehaviour() {
    return Services().initialization;
}

// The reference is valid until the reset, which destroys the backend.
LocalBackend& GameServices::Backend() {
    ServicesRuntime& services = Services();
    if (services.state != ServicesState::Initialized || !services.backend)
        throw ServiceError(ServiceErrorKind::NotInitialized, ServiceErrorCode::Unknown,
                           "the game services are not initialised");
    return *services.backend;
}

// The files on disk are left alone, so configuring and initialising again with the same paths
// plays the next start of the same device. Consent keeps its own state and has its own reset.
void GameServices::Reset() {
    ServicesRuntime& services = Services();
    services.auth.Reset();
    services.config.Reset();
    services.events.Reset();
    services.crash.Reset();
    services.auth.Behaviour = {};
    services.cloud.Behaviour = {};
    services.config.Behaviour = {};
    services.events.Behaviour = {};
    services.initialization = {};
    services.backend.reset();
    services.state = ServicesState::Uninitialized;
    services.environment.clear();
    services.setup = {};
}

} // namespace engine::services
