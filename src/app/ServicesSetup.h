#pragma once

#include <string>

#include "engine/services/GameServices.h"

namespace gorb {

struct GameConfig;
struct GameOptions;

// Where this start keeps the local services: the backend's file in the configured services folder, or in
// "gorb-services" beside the data folder, and the data folder itself as the device's folder.
engine::services::ServicesSetup ServicesSetupFor(const GameConfig& config, const std::string& dataFolder);

// A new process's services: everything of an earlier start in this process is forgotten, then the files are named.
void ConfigureServices(const GameOptions& options, const std::string& dataFolder);

} // namespace gorb
