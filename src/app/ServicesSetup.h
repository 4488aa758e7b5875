#pragma once

#include <string>

#include "engine/services/GameServices.h"

namespace gorb {

struct GameConfig;
struct GameOptions;

// Where this start keeps the local services: the backend's file in the configured services folder, or in
// "gorb-services" beside the data folder, and the data folder itself as the device's folder.
engine::services::ServicesSetup ServicesSetupFor(const GameConfig& config, const std::string& dataFolder);

// A new process's services: everything of an earlier start in this process is forgotten, then the files are named
// and the player record and analytics are linked to them.
void ConfigureServices(const GameOptions& options, const std::string& dataFolder);
// The player record's sync flag and cloud copy go through the sign-in hub and the cloud client; analytics reads
// the record's wallet.
void WireServices();

} // namespace gorb
