/*
 * Gives the scene root its start-up hooks for the game services, analytics and the game's modules.
 * Only the analytics hook catches exceptions; one thrown in either of the others reaches the
 * caller.
 */
#include "app/GameModulesWiring.h"

#include <exception>

#include "engine/services/GameServices.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/SceneRootServices.h"
#include "shell/services/hub/HubServiceManager.h"
#include "shell/starters/GeneralManager.h"

namespace gorb {

void WireGameModules() {
    QV::Brel::Core::SceneRootServices& root = QV::Brel::Core::SceneRootServices::Current();
    root.InitializeGameServices = [] { return JX::Shell::HubServiceManager::Initialize(); };
    // Without the backend the scene still comes up; analytics then drops its events.
    root.StartAnalyticsCollection = [] {
        try {
            engine::services::GameServices::Events().StartDataCollection();
        } catch (const std::exception& error) {
            // The error is logged and the hook returns normally, so its caller cannot tell that
            // collection failed to start.
            QV::Brel::Core::GameLogger::LogException(error);
        }
    };
    root.InitializeGameModules = [] { JX::Shell::GeneralManager::Init(); };
}

} // namespace gorb
