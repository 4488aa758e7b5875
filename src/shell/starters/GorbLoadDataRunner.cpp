/*
 * Opens the database, loads the player record and completes the step, or reports a failure and
 * leaves the step uncompleted. OnRun gives LaunchDatabase two callbacks, and the one for success
 * leads to OnDatabaseLaunched. There CoreStarter::IsReloading separates a first start, which also
 * brings up the modules and tries the login, from a reload, which loads data alone.
 */
#include "shell/starters/GorbLoadDataRunner.h"

#include <exception>

#include "engine/core/Object.h"
#include "engine/reflect/Type.h"
#include "scene/database/BrelNSS.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/services/cloud/CloudSaveManager.h"
#include "shell/services/login/HubLogin.h"
#include "shell/starters/GeneralManager.h"
#include "shell/starters/LogoManager.h"
#include "shell/startup/CoreStarter.h"
#include "shell/startup/StartFailure.h"

namespace JX::Shell {

using QV::Brel::Core::Database::BrelNSS;

void GorbLoadDataRunner::Describe(engine::Type<GorbLoadDataRunner>& type) {
    type.Base<RunnerBase>();
}

void GorbLoadDataRunner::OnRun() {
    // Done before the launch, so the database is opened after the reset. The flag stays set here
    // because OnDatabaseLaunched still needs it to choose the cloud copy.
    if (CloudSaveManager::IsReloadingAndLoadingCloudData) BrelNSS::ResetUserSaveDataAndApplyRecoverableData();
    // The runner may be gone when the callback comes, so the callback asks the Ref first.
    engine::Ref<GorbLoadDataRunner> self(this);
    BrelNSS::LaunchDatabase(
        [self] {
            if (GorbLoadDataRunner* runner = self.Get()) runner->OnDatabaseLaunched();
        },
        [](const std::string& reason) {
            StartFailure::Report(ClassName, "The game's save cannot be opened: " + reason);
        });
}

void GorbLoadDataRunner::OnDatabaseLaunched() {
    // A record that does not decode must not be replaced by a new player's, nor leave the start waiting here: the
    // start ends and says which file it is.
    try {
        if (!CoreStarter::IsReloading) {
            Data::GeneralDataManager::LoadData();
            // Needs the loaded record; if LoadData throws, neither this nor the login is reached.
            GeneralManager::Init();
            HubLogin::TryLogin();
        } else {
            LogoManager::ShouldPlayCamMovingDownAnim = true;
            if (CloudSaveManager::IsReloadingAndLoadingCloudData) {
                // Cleared before the copy is applied, so it does not stay set if that throws.
                CloudSaveManager::IsReloadingAndLoadingCloudData = false;
                Data::GeneralDataManager::LoadAndApplyCloudData(CloudSaveManager::CachedCloudData);
            } else {
                Data::GeneralDataManager::LoadData();
            }
        }
    } catch (const std::exception& error) {
        StartFailure::Report(ClassName, error.what());
        // Without this return a failed load would still complete the step.
        return;
    }
    CompleteRunner();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::GorbLoadDataRunner)
