#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/services/Analytics.h"
#include "engine/services/Authentication.h"
#include "engine/services/CloudSave.h"
#include "engine/services/CrashMetadata.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceBehaviour.h"

namespace engine::services {

/// Where the local services keep their state: the backend's file, shared by every device, and this device's folder
/// (the session token, the cache of remote settings, crash metadata), normally the data folder.
struct ServicesSetup {
    std::string BackendFile;
    std::string DeviceFolder;
};

enum class ServicesState { Uninitialized, Initializing, Initialized };

struct InitializationOptions {
    std::string Environment = "production";
};

/// The game-services backend of this process: one initialisation, then sign-in, cloud keys, remote settings and
/// analytics. Every call answers on a later frame, as a networked one would, and each service can be made slow or
/// failing through its `Behaviour`.
class GameServices {
public:
    // Names the files; done once by the application before anything is initialised. Throws when initialised.
    static void Configure(ServicesSetup setup);
    static const ServicesSetup& Setup();

    // Opens the backend; throws ServiceError when it cannot (not configured, set to fail, unreadable file).
    static Task<void> Initialize(InitializationOptions options = {});
    static ServicesState State();
    static const std::string& Environment();

    static Authentication& Auth();
    static CloudSave& Cloud();
    static RemoteConfig& Config();
    static Analytics& Events();
    static CrashMetadata& Crash();
    // How the initialisation itself answers.
    static ServiceBehaviour& InitializationBehaviour();

    // The open backend, for the services and for tests that look behind them; throws ServiceError before
    // initialisation.
    static LocalBackend& Backend();

    // Forgets everything of this process: state, sign-in, behaviours; for tests, which play several starts.
    static void Reset();
};

} // namespace engine::services
