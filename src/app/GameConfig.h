#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/reflect/Type.h"

namespace gorb {

/// Settings that `gorb --config FILE` reads from JSON; a field the file leaves out keeps the shipped default.
struct GameConfig {
    static void Describe(engine::Type<GameConfig>& type);

    // Host names asked for the trusted time, in order; empty: the device's clock.
    std::vector<std::string> TimeServers;
    int NtpPort = 123;
    // The game's web addresses by name ("privacy", "store", ...), overriding the built-in ones.
    std::map<std::string, std::string> WebAddresses;
    // Shown on screen so that QA screenshots tell a QA build apart.
    std::string QaMarker;
    // Protects the save; never logged.
    std::string SavePassword;
    // Where the local services keep their own database, outside the save folder; empty: next to the data folder.
    std::string ServicesFolder;

    // Throws engine::ContentError naming the file and the place of a bad value.
    static GameConfig Load(const std::filesystem::path& file);
};

} // namespace gorb
