#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Routine.h"
#include "shell/region/IpApiData.h"

namespace JX::Shell {

/// The device's country as a geolocation service tells it, asked once and kept in the stored preferences.
class CountryCodeHelper {
public:
    using IpApiData = JX::Shell::IpApiData;

    static constexpr std::string_view CacheRegionKey = "CacheRegionKey";
    static constexpr std::string_view DefaultCode = "Default";
    // What the callback gets when the service could not be asked.
    static constexpr std::string_view UnknownCode = "Unknown";

    // A routine to start on a component: asks the service, and on success keeps and stores the code; the callback
    // may be empty. A reply that is not JSON ends the routine with its error, without a call back.
    static engine::Routine SetCountry(std::function<void(const std::string&)> countryNameCallback);
    static bool HasCache();
    static void LoadCache();
    static bool IsChinaRegion();

    static const std::string& CurrentCode() { return _currentIpApiData.countryCode; }
    // Back to the state of a new process.
    static void Reset() { _currentIpApiData = IpApiData{std::string(DefaultCode)}; }

private:
    static inline IpApiData _currentIpApiData{std::string(DefaultCode)};
};

} // namespace JX::Shell
