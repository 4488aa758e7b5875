/*
 * Handles the rating request by platform: on Android it logs an error naming the platform, and
 * elsewhere it returns without doing anything.
 */
#include "scene/screen/BrelRateUs.h"

#include <fmt/format.h>

#include "scene/kernel/BuildConfig.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Utility {

void BrelRateUs::RequestRateUs() {
    const BuildConfig& config = BuildConfig::Instance();
    if (config.IsCurrentPlatformAndroid())
        GameLogger::LogError("BrelRateUs", fmt::format("RateUs is not implemented for platform {}",
                                                       PlatformName(config.CurrentPlatform)));
}

} // namespace QV::Brel::Core::Utility
