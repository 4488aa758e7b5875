#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "shell/region/IpApiData.h"

namespace JX::Shell {

/// Asks every geolocation service at once and reports the code of the first that finishes, whatever it answered.
/// The requests run beside the frames on the engine's web client, so nothing waits on a thread of its own.
class NewCountryCodeManager {
public:
    static constexpr std::string_view NotGetCode = "not get";

    // Despite its name, it finds the country code; `callback` gets it when present.
    static engine::Task<void> GetInternetDateTimeUtc(std::function<void(const std::string&)> callback);
    // One query; any failure answers the code "not get".
    static engine::Task<IpApiData> GetCountryCode(std::string apiUrl);

    // The services asked; none set: the geolocation address of the settings.
    static inline std::vector<std::string> Urls;

private:
    static inline std::vector<engine::Task<IpApiData>> _tasks;
};

} // namespace JX::Shell
