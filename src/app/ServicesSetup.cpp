/*
 * Works out where the local services keep their files and joins the player record and analytics to
 * the shell's services. ConfigureServices clears the process-wide service state, names the files
 * through ServicesSetupFor and then calls WireServices. The links hold functions, not values, so
 * each answer is fetched when a caller asks for it.
 */
#include "app/ServicesSetup.h"

#include <filesystem>

#include "app/GameConfig.h"
#include "app/GameOptions.h"
#include "engine/services/Ads.h"
#include "engine/services/Consent.h"
#include "shell/data/GeneralDataLinks.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/services/cloud/CloudSaveManager.h"
#include "shell/services/hub/ServicesProcess.h"
#include "shell/services/login/HubLogin.h"

namespace gorb {

engine::services::ServicesSetup ServicesSetupFor(const GameConfig& config, const std::string& dataFolder) {
    constexpr const char* BackendFileName = "GorbServices.db";
    std::filesystem::path folder;
    if (!config.ServicesFolder.empty()) {
        folder = config.ServicesFolder;
    } else {
        // A trailing slash leaves the last path part empty: "/home/p/gorb/" is cut to
        // "/home/p/gorb", whose parent gives "/home/p/gorb-services". Without this step the
        // services folder would land inside the data folder.
        std::filesystem::path data = std::filesystem::path(dataFolder).lexically_normal();
        if (data.filename().empty()) data = data.parent_path();
        folder = data.parent_path() / "gorb-services";
    }
    return {(folder / BackendFileName).string(), dataFolder};
}

void ConfigureServices(const GameOptions& options, const std::string& dataFolder) {
    GameConfig config;
    // With no config path the defaults of GameConfig apply.
    if (!options.config.empty()) config = GameConfig::Load(options.config);
    // The resets come before Configure; run after it, they would clear the set-up just made.
    engine::services::GameServices::Reset();
    engine::services::AdNetwork::Reset();
    engine::services::Consent::Reset();
    JX::Shell::ForgetServicesOfProcess();
    engine::services::GameServices::Configure(ServicesSetupFor(config, dataFolder));
    WireServices();
}

void WireServices() {
    using JX::Data::GeneralDataManager;
    using JX::Shell::CloudSaveManager;
    using JX::Shell::HubLogin;
    JX::Data::GeneralDataLinks& links = JX::Data::GeneralDataLinks::Current();
    links.HasSyncedCloudData = [] { return HubLogin::HasSyncedCloudData(); };
    links.SetHasSyncedCloudData = [](bool synced) { HubLogin::SetHasSyncedCloudData(synced); };
    links.SaveToCloud = [](JX::Data::GeneralDataLinks::Values values) {
        return CloudSaveManager::SaveToCloud(std::move(values));
    };
    links.LoadFromCloud = [](std::set<std::string> keys) { return CloudSaveManager::Load(std::move(keys)); };
    JX::Shell::MyAnalyticsManager::ReadWallet = [] {
        // Read at each session start and end; before the first load there is no record yet.
        if (!GeneralDataManager::Data) return JX::Shell::MyAnalyticsManager::Wallet{};
        // Goes through the static record on each call, so a record loaded later is the one
        // reported.
        return JX::Shell::MyAnalyticsManager::Wallet{GeneralDataManager::Data->Coins,
                                                     GeneralDataManager::Data->AdCoupons};
    };
}

} // namespace gorb
