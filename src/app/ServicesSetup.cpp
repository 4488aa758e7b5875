#include "app/ServicesSetup.h"

#include <filesystem>

#include "app/GameConfig.h"
#include "app/GameOptions.h"
#include "engine/services/Ads.h"
#include "engine/services/Consent.h"
#include "shell/services/hub/ServicesProcess.h"

namespace gorb {

engine::services::ServicesSetup ServicesSetupFor(const GameConfig& config, const std::string& dataFolder) {
    constexpr const char* BackendFileName = "GorbServices.db";
    std::filesystem::path folder;
    if (!config.ServicesFolder.empty()) {
        folder = config.ServicesFolder;
    } else {
        std::filesystem::path data = std::filesystem::path(dataFolder).lexically_normal();
        if (data.filename().empty()) data = data.parent_path();
        folder = data.parent_path() / "gorb-services";
    }
    return {(folder / BackendFileName).string(), dataFolder};
}

void ConfigureServices(const GameOptions& options, const std::string& dataFolder) {
    GameConfig config;
    if (!options.config.empty()) config = GameConfig::Load(options.config);
    engine::services::GameServices::Reset();
    engine::services::AdNetwork::Reset();
    engine::services::Consent::Reset();
    JX::Shell::ForgetServicesOfProcess();
    engine::services::GameServices::Configure(ServicesSetupFor(config, dataFolder));
}

} // namespace gorb
