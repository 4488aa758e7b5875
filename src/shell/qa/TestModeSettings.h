#pragma once

#include <string>

namespace JX::Shell {

/// Where the testers' tools look: their test server on the local network with the marker its reply must hold, and
/// the geolocation service that tells the country. The app sets them from the settings file at start.
struct TestModeSettings {
    // A plain-HTTP address on the testers' network.
    std::string ServerAddress = "http://192.168.1.2:5000/gorb-qa.txt";
    // Empty: no test server is known, and the check fails without asking.
    std::string Marker;
    // Answers a JSON object with "countryCode" on its path /json.
    std::string GeolocationAddress = "http://ip-api.com/json";
    // The longest the check waits for the server, in seconds of frame time.
    float ServerWaitSeconds = 0.2f;

    static TestModeSettings& Current();
};

} // namespace JX::Shell
