/*
 * Maps the settings to JSON, loads them from a file and copies them into the shared settings of
 * the game clock and the testers' tools. Load checks the port before it returns, while the two
 * Apply methods copy without checking. They change only the settings objects, so they have to run
 * before those are read.
 */
#include "app/GameConfig.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/reflect/Json.h"
#include "shell/clock/sources/InternetTimeSettings.h"
#include "shell/qa/TestModeSettings.h"

namespace gorb {

// The strings are the keys used in the JSON file, so renaming one makes existing files miss the
// setting, and a new setting needs its entry here.
void GameConfig::Describe(engine::Type<GameConfig>& type) {
    type.Field("TimeServers", &GameConfig::TimeServers)
        .Field("NtpPort", &GameConfig::NtpPort)
        .Field("TimeServices", &GameConfig::TimeServices)
        .Field("TimeWebSites", &GameConfig::TimeWebSites)
        .Field("TimeDiagnosticSites", &GameConfig::TimeDiagnosticSites)
        .Field("WebAddresses", &GameConfig::WebAddresses)
        .Field("QaServer", &GameConfig::QaServer)
        .Field("QaMarker", &GameConfig::QaMarker)
        .Field("GeolocationService", &GameConfig::GeolocationService)
        .Field("SavePassword", &GameConfig::SavePassword)
        .Field("ServicesFolder", &GameConfig::ServicesFolder);
}

GameConfig GameConfig::Load(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, with no line-ending translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::ContentError(fmt::format("{}: cannot be read", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    GameConfig config;
    engine::Serialize::FromJson(text.str(), config, file.string());
    // The range is checked while the port is still an int, because the later cast to 16 bits would
    // wrap silently: 65659 would turn into 123.
    if (config.NtpPort < 1 || config.NtpPort > 65535)
        throw engine::ContentError(fmt::format("{}: /NtpPort: {} is no port", file.string(), config.NtpPort));
    return config;
}

void GameConfig::ApplyTimeSettings() const {
    JX::Shell::InternetTimeSettings& settings = JX::Shell::InternetTimeSettings::Current();
    settings.NtpServers = TimeServers;
    settings.NtpPort = static_cast<std::uint16_t>(NtpPort);
    settings.JsonTimeServices = TimeServices;
    settings.DateHeaderSites = TimeWebSites;
    settings.DiagnosticSites = TimeDiagnosticSites;
}

void GameConfig::ApplyQaSettings() const {
    JX::Shell::TestModeSettings& settings = JX::Shell::TestModeSettings::Current();
    settings.ServerAddress = QaServer;
    settings.Marker = QaMarker;
    settings.GeolocationAddress = GeolocationService;
}

} // namespace gorb

ENGINE_REGISTER(gorb::GameConfig)
