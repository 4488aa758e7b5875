#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace JX::Shell {

/// Where the network time comes from. The game's settings file fills it at start; left alone it names no source,
/// so nothing leaves the machine.
struct InternetTimeSettings {
    // Host names of SNTP servers.
    std::vector<std::string> NtpServers;
    std::uint16_t NtpPort = 123;
    // Addresses of services that answer a JSON object with a "datetime" or "dateTime" text.
    std::vector<std::string> JsonTimeServices;
    // Addresses of web sites whose Date header serves as the time.
    std::vector<std::string> DateHeaderSites;
    // The sites the diagnostic page asks.
    std::vector<std::string> DiagnosticSites;

    static InternetTimeSettings& Current();
};

/// The process-wide switches of the time step; the NTP source reads the address family switch.
struct InternetTimeSwitches {
    static inline bool UseNTP = true;
    static inline bool UseHttps = true;
    static inline bool UseIPV4ForNTP = false;
};

} // namespace JX::Shell
