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

    // Where the game clock's network time comes from: SNTP servers, JSON time services ("datetime" or "dateTime" in
    // ISO 8601) and web sites whose Date header tells the time; all are asked at once at start. When none answers,
    // the game says so once and then goes on with the device's clock.
    std::vector<std::string> TimeServers{"pool.ntp.org", "time.cloudflare.com", "time.google.com"};
    int NtpPort = 123;
    std::vector<std::string> TimeServices{"https://worldtimeapi.org/api/timezone/Etc/UTC",
                                          "https://timeapi.io/api/Time/current/zone?timeZone=UTC"};
    std::vector<std::string> TimeWebSites{"https://www.debian.org/", "https://www.wikipedia.org/"};
    // The sites the QA time page asks for their Date headers.
    std::vector<std::string> TimeDiagnosticSites{
        "https://www.debian.org/",     "https://www.wikipedia.org/", "https://www.kernel.org/", "https://www.gnu.org/",
        "https://www.mozilla.org/",    "https://www.python.org/",    "https://www.apache.org/", "https://www.w3.org/",
        "https://www.cloudflare.com/", "https://github.com/"};
    // The game's web addresses by name ("privacy", "store", ...), overriding the built-in ones.
    std::map<std::string, std::string> WebAddresses;
    // The testers' test server on their network, and the text its reply must hold for the QA page to open; an empty
    // marker keeps the page closed.
    std::string QaServer = "http://192.168.1.2:5000/gorb-qa.txt";
    std::string QaMarker;
    // The geolocation service that tells the device's country: an object with "countryCode" on its path /json.
    std::string GeolocationService = "http://ip-api.com/json";
    // Protects the save; never logged.
    std::string SavePassword;
    // Where the local services keep their own database, outside the save folder; empty: next to the data folder.
    std::string ServicesFolder;

    // Throws engine::ContentError naming the file and the place of a bad value.
    static GameConfig Load(const std::filesystem::path& file);
    // Hands the time sources to the game clock's start-up step.
    void ApplyTimeSettings() const;
    // Hands the test server and the geolocation service to the testers' tools.
    void ApplyQaSettings() const;
};

} // namespace gorb
