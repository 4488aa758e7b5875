#pragma once

#include <functional>
#include <string>

namespace QV::Brel::Core::Utility {

/// The request to rate the game in the platform's store.
struct BrelRateUs {
    /// The platform this build runs on, as the build configuration names it.
    struct Platform {
        std::string Name;
        bool IsAndroid = false;
    };
    // Filled in by the app from its build configuration; unset, no platform is known and nothing is asked.
    static std::function<Platform()>& CurrentPlatform();

    static void RequestRateUs();
};

} // namespace QV::Brel::Core::Utility
